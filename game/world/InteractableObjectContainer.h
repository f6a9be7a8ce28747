// Holds only what start-up needs of this container so far: it is registered, started and updated.
#pragma once

#include "framework/model/BaseModel.h"

namespace Game::Scripts {

// The objects standing on the level's tiles (trees, stones, iron, fishing spots, spawners).
class InteractableObjectContainer : public GeneralTools::Model::BaseModel {};

}  // namespace Game::Scripts
