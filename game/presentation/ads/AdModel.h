// Holds only what start-up needs of the advertising front end so far: it is registered, started and updated.
#pragma once

#include "framework/model/BaseModel.h"

namespace Game::Scripts {

// The advertising front end.
class AdModel : public GeneralTools::Model::BaseModel {};

}  // namespace Game::Scripts
