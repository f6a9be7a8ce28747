// Holds only what start-up needs of this container so far: it is registered, started and updated.
#pragma once

#include "framework/model/BaseModel.h"

namespace Game::Scripts {

// The registry of the dropped coins of the level.
class CoinContainer : public GeneralTools::Model::BaseModel {};

}  // namespace Game::Scripts
