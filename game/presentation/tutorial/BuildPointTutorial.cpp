/*
 * Runs a tutorial of a single step that asks the player to build one station. The Setup passed to
 * the constructor supplies the station, the hint, the flag and the tutorial that follows, so the
 * same code serves three cases. Fisherman leads to the cook tutorial, Cook to the table tutorial,
 * and Table to FetchFish.
 */
#include "game/presentation/tutorial/BuildPointTutorial.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "game/presentation/tutorial/TutorialModel.h"
#include "game/presentation/views/points/BasePointView.h"

namespace Game::Scripts {
namespace {

constexpr float ARROW_HEIGHT = 0.5f;

}  // namespace

BuildPointTutorial::BuildPointTutorial(ITutorialGame& game, TutorialModel& tutorialModel,
                                       TutorialWindow* window, Setup setup)
    : TutorialStepsBase(game, tutorialModel, window), _setup(std::move(setup)) {
    // The step captures this and reads _setup when it runs, so the object must stay at the same
    // address while the step is registered.
    RegisterTutorialSteps({[this] { return BuildPoint(); }});
}

BuildPointTutorial::Setup BuildPointTutorial::Fisherman() {
    // Flag and Next are handed to Complete at the end; Next is what links the three setups into a
    // chain.
    return {PointType::Fisherman, "Buy a fisherman", "tutorial_1", GameFlag::TutorialStep2,
            TutorialType::BuildCookPoint};
}

BuildPointTutorial::Setup BuildPointTutorial::Cook() {
    return {PointType::Cook, "Buy a chef", "tutorial_2", GameFlag::TutorialStep3,
            TutorialType::BuildTablePoint};
}

BuildPointTutorial::Setup BuildPointTutorial::Table() {
    return {PointType::Table, "Buy a table", "tutorial_3", GameFlag::TutorialStep4, TutorialType::FetchFish};
}

bool BuildPointTutorial::TargetsPresent() const {
    // Uses the same lookup as BuildPoint, so a true result means the step has a station to point
    // at.
    return Game.TutorialStation(_setup.Station) != nullptr;
}

std::string BuildPointTutorial::MissingTarget() const {
    return std::string("station ") + std::string(Engine::EnumName(_setup.Station));
}

TutorialStepsBase::Step BuildPointTutorial::BuildPoint() {
    // The hint is shown even if the station lookup then finds nothing; only the arrow depends on
    // it.
    ShowHint(_setup.Hint);
    if (BasePointView* station = Game.TutorialStation(_setup.Station)) {
        // The station may still be inactive at this point and has to be active for the player to
        // build it.
        station->Owner()->SetActive(true);
        // The arrow prefers the interactive part of the station and falls back to the station's
        // own transform if there is none.
        Engine::Transform* pad = station->Interactive() != nullptr ? station->Interactive()->GetTransform()
                                                                   : station->GetTransform();
        PointAt(pad->Position(), ARROW_HEIGHT, pad);
    }
    // The step ends on an action, the Build event, rather than as soon as the hint is up.
    return {TutorialNextStepCondition::Action, GameEvents::Build};
}

void BuildPointTutorial::FinishTutorial() {
    TutorialStepsBase::FinishTutorial();
    Tutorials.ResetInterDelay();
    // Comes last, after the base class has finished this tutorial and the delay has been reset,
    // since it names the tutorial to follow.
    Complete(_setup.Flag, _setup.Next);
}

}  // namespace Game::Scripts
