/*
 * Drops the starting coins at the map's spot, points at them and waits for CollectMoney. The
 * single step also hides the fisherman station. Finishing sets TutorialStep1 and passes on to
 * BuildFishermanPoint unless that tutorial's flag is already set.
 */
#include "game/presentation/tutorial/PickUpMoneyTutorial.h"

#include "engine/core/SceneObject.h"
#include "game/core/BalanceAccess.h"
#include "game/core/balance/GameBalance.h"
#include "game/presentation/views/points/BasePointView.h"

namespace Game::Scripts {
namespace {

constexpr float ARROW_HEIGHT = 1.0f;

}  // namespace

PickUpMoneyTutorial::PickUpMoneyTutorial(ITutorialGame& game, TutorialModel& tutorialModel,
                                         TutorialWindow* window)
    : TutorialStepsBase(game, tutorialModel, window) {
    RegisterTutorialSteps({[this] { return PickUpMoney(); }});
}

TutorialStepsBase::Step PickUpMoneyTutorial::PickUpMoney() {
    ShowHint("Pick up the money");
    // The fisherman is the next tutorial's; it stays hidden until then.
    if (BasePointView* fisherman = Game.TutorialStation(PointType::Fisherman)) {
        fisherman->Owner()->SetActive(false);
    }
    if (Engine::Transform* spot = Game.CoinSpot()) {
        Game.DropCoins(CurrentBalance().StartSoft, spot->Position());
        PointAt(spot->Position(), ARROW_HEIGHT, spot);
    }
    return {TutorialNextStepCondition::Action, GameEvents::CollectMoney};
}

void PickUpMoneyTutorial::FinishTutorial() {
    // Closes the window first: Complete may start the next tutorial, which opens the same window.
    TutorialStepsBase::FinishTutorial();
    Complete(GameFlag::TutorialStep1, TutorialType::BuildFishermanPoint);
}

}  // namespace Game::Scripts
