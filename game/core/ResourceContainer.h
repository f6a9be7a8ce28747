// Holds only what start-up needs of this container so far: it is registered, started and updated.
#pragma once

#include "framework/model/BaseModel.h"

namespace Game::Scripts {

// The registry of the resources dropped on the map.
class ResourceContainer : public GeneralTools::Model::BaseModel {};

}  // namespace Game::Scripts
