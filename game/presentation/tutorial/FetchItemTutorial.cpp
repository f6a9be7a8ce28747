/*
 * Runs a two-step tutorial whose stations, hints, flag and successor come from a Setup, so one
 * class serves both the fish and the sushi errand. Take points at the source and waits for
 * PlayerIsFull; Carry blocks one station's storage, points at the destination and waits for
 * PutInCollectableItem. FinishTutorial lifts the block and hands over to Complete, which chains
 * Fish to Sushi.
 */
#include "game/presentation/tutorial/FetchItemTutorial.h"

#include <utility>

#include "game/presentation/tutorial/TutorialModel.h"
#include "game/presentation/views/points/BasePointView.h"

namespace Game::Scripts {
namespace {

constexpr float ARROW_HEIGHT = 0.5f;

}  // namespace

FetchItemTutorial::FetchItemTutorial(ITutorialGame& game, TutorialModel& tutorialModel,
                                     TutorialWindow* window, Setup setup)
    : TutorialStepsBase(game, tutorialModel, window), _setup(std::move(setup)) {
    // The list order gives the step indices: 0 runs Take, 1 runs Carry, and ending step 1 finishes
    // the tutorial.
    RegisterTutorialSteps({[this] { return Take(); }, [this] { return Carry(); }});
}

FetchItemTutorial::Setup FetchItemTutorial::Fish() {
    return {PointType::Fisherman,
            false,
            "Take the fish<br>from the fisherman",
            PointType::Fisherman,
            PointType::Cook,
            "Take the fish to the chef",
            GameFlag::TutorialStep5,
            TutorialType::FetchSushi};
}

FetchItemTutorial::Setup FetchItemTutorial::Sushi() {
    // Items are taken at CookOut, but the storage blocked on the way is Cook's; with None as the
    // next type the chain stops here.
    return {PointType::CookOut,
            true,
            "Take sushi<br>from the chef",
            PointType::Cook,
            PointType::Table,
            "Take the order to visitors",
            GameFlag::TutorialStep6,
            TutorialType::None};
}

bool FetchItemTutorial::TargetsPresent() const {
    return Game.TutorialStation(_setup.Source) != nullptr &&
           Game.TutorialStation(_setup.Destination) != nullptr;
}

std::string FetchItemTutorial::MissingTarget() const {
    const PointType missing =
        Game.TutorialStation(_setup.Source) == nullptr ? _setup.Source : _setup.Destination;
    return std::string("station ") + std::string(Engine::EnumName(missing));
}

TutorialStepsBase::Step FetchItemTutorial::Take() {
    ShowHint(_setup.TakeHint);
    if (BasePointView* source = Game.TutorialStation(_setup.Source)) {
        // The arrow floats over the hand-out spot if the setup asks for it and the spot exists,
        // otherwise over the station; the player's arrow gets the station either way.
        Engine::Transform* over =
            _setup.SourceArrowAtSpawnPoint ? Game.SpawnPoint(_setup.Source) : source->GetTransform();
        if (over == nullptr) {
            over = source->GetTransform();
        }
        PointAt(over->Position(), ARROW_HEIGHT, source->GetTransform());
    }
    return {TutorialNextStepCondition::Action, GameEvents::PlayerIsFull};
}

TutorialStepsBase::Step FetchItemTutorial::Carry() {
    ShowHint(_setup.CarryHint);
    Game.SetStorageBlocked(_setup.Blocked, true);
    if (BasePointView* destination = Game.TutorialStation(_setup.Destination)) {
        Engine::Transform* over = Game.StackParent(_setup.Destination);
        if (over == nullptr) {
            over = destination->GetTransform();
        }
        PointAt(over->Position(), ARROW_HEIGHT, destination->GetTransform());
    }
    return {TutorialNextStepCondition::Action, GameEvents::PutInCollectableItem};
}

void FetchItemTutorial::FinishTutorial() {
    Game.SetStorageBlocked(_setup.Blocked, false);
    Game.SetStorageBlocked(_setup.Destination, false);
    // The window must be closed before Complete, which may open it again for the next tutorial.
    TutorialStepsBase::FinishTutorial();
    Tutorials.ResetInterDelay();
    Complete(_setup.Flag, _setup.Next);
}

}  // namespace Game::Scripts
