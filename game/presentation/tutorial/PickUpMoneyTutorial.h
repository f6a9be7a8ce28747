#pragma once

#include "game/presentation/tutorial/TutorialStepsBase.h"

namespace Game::Scripts {

// Tutorial 1: the start money lies at the map's coin spot; picking a coin up ends it.
class PickUpMoneyTutorial final : public TutorialStepsBase {
public:
    PickUpMoneyTutorial(ITutorialGame& game, TutorialModel& tutorialModel, TutorialWindow* window);

    std::string TokenPrefix() const override { return "tutorial_0"; }
    bool TargetsPresent() const override { return Game.CoinSpot() != nullptr; }
    std::string MissingTarget() const override { return "coin spot"; }
    void FinishTutorial() override;

private:
    Step PickUpMoney();
};

}  // namespace Game::Scripts
