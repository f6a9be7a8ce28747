#pragma once

#include <string>

#include "game/presentation/tutorial/TutorialStepsBase.h"

namespace Game::Scripts {

// Tutorials 5 and 6: take items from a station, then carry them to the next one. While the items are on
// their way the station they came from keeps them.
class FetchItemTutorial final : public TutorialStepsBase {
public:
    struct Setup {
        // Where the items are taken, and the transform over which the first arrow floats.
        PointType Source;
        bool SourceArrowAtSpawnPoint;
        std::string TakeHint;
        // The station whose storage is blocked while the items are carried, and the destination.
        PointType Blocked;
        PointType Destination;
        std::string CarryHint;
        GameFlag Flag;
        TutorialType Next;
    };

    FetchItemTutorial(ITutorialGame& game, TutorialModel& tutorialModel, TutorialWindow* window, Setup setup);

    std::string TokenPrefix() const override { return "tutorial_2"; }
    bool TargetsPresent() const override;
    std::string MissingTarget() const override;
    void FinishTutorial() override;

    static Setup Fish();
    static Setup Sushi();

private:
    Step Take();
    Step Carry();

    Setup _setup;
};

}  // namespace Game::Scripts
