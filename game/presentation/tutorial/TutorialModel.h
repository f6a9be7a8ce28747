// Holds only what start-up needs of the tutorial model so far: it is registered and asked to start a
// tutorial.
#pragma once

#include "framework/model/BaseModel.h"

namespace Game::Scripts {

// Runs at most one tutorial at a time.
class TutorialModel : public GeneralTools::Model::BaseModel {
public:
    // Starts tutorial `type` (1 to 6) at the given step.
    void StartTutorial(int /*type*/, int /*step*/, bool /*force*/) {}
};

}  // namespace Game::Scripts
