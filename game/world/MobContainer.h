// Holds only what start-up needs of this container so far: it is registered, started and updated.
#pragma once

#include "framework/model/BaseModel.h"

namespace Game::Scripts {

// The allied soldiers bought at the soldier shop.
class MobContainer : public GeneralTools::Model::BaseModel {};

}  // namespace Game::Scripts
