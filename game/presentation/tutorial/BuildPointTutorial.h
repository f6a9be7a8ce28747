#pragma once

#include <string>

#include "game/presentation/tutorial/TutorialStepsBase.h"

namespace Game::Scripts {

// Tutorials 2 to 4: the tutorial station of a type is shown and pointed at; building it ends the tutorial.
class BuildPointTutorial final : public TutorialStepsBase {
public:
    struct Setup {
        PointType Station;
        std::string Hint;
        std::string TokenPrefix;
        GameFlag Flag;
        TutorialType Next;
    };

    BuildPointTutorial(ITutorialGame& game, TutorialModel& tutorialModel, TutorialWindow* window,
                       Setup setup);

    std::string TokenPrefix() const override { return _setup.TokenPrefix; }
    bool TargetsPresent() const override;
    std::string MissingTarget() const override;
    void FinishTutorial() override;

    static Setup Fisherman();
    static Setup Cook();
    static Setup Table();

private:
    Step BuildPoint();

    Setup _setup;
};

}  // namespace Game::Scripts
