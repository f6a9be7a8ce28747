// Holds only what start-up needs of the analytics fan-out so far: it is registered, started and updated.
#pragma once

#include "framework/model/BaseModel.h"

namespace Game::Scripts {

// Reports the start and the completion of levels to the analytics services.
class AnalyticsModel : public GeneralTools::Model::BaseModel {};

}  // namespace Game::Scripts
