/*
 * Picks, runs and chains the tutorials. StartTutorial builds a step object, runs the requested
 * step and subscribes to the events; the handlers ask Awaits whether the current step waits for
 * that kind of event, compare the parameter where there is one, and call OnStepFinished. That
 * starts the next step or, after the last one, calls OnFinished, where the tutorial's own
 * FinishTutorial can call StartTutorial again before the old one is released. Start has to run
 * earlier, as it fetches the window and creates the arrow the steps use. _steps, _isActive and
 * _subscriptions together describe the running tutorial.
 */
#include "game/presentation/tutorial/TutorialModel.h"

#include <typeindex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/model/Models.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/GameUI.h"
#include "game/presentation/ads/AdModel.h"
#include "game/presentation/tutorial/BuildPointTutorial.h"
#include "game/presentation/tutorial/FetchItemTutorial.h"
#include "game/presentation/tutorial/PickUpMoneyTutorial.h"
#include "game/presentation/tutorial/TutorialArrowModel.h"
#include "game/presentation/tutorial/TutorialWindow.h"

namespace Game::Scripts {

using GeneralTools::AppEventsProvider;
using GeneralTools::UI::BaseUI;
using GeneralTools::UI::BaseWindow;
using Plugins::GeneralTools::Scripts::UI::BaseButton;

TutorialModel::TutorialModel(std::shared_ptr<ITutorialGame> game) : _game(std::move(game)) {}

TutorialModel::~TutorialModel() {
    // The handlers capture this, so they must be off the shared events before the object goes.
    Unsubscribe(_subscriptions);
}

GeneralTools::Model::BaseModel* TutorialModel::Start() {
    BaseModel::Start();
    _tutorial = GeneralTools::UI::GameUI::Get<TutorialWindow>();
    _tutorialArrowModel = std::make_shared<TutorialArrowModel>();
    _tutorialArrowModel->SpawnView(_game ? _game->ArrowContainer() : nullptr);
    _tutorialArrowModel->Start();
    return this;
}

// Drops a running tutorial without calling FinishTutorial, so its flag is not set here. The ids
// are cleared so that the destructor does not remove the same ones again.
GeneralTools::Model::BaseModel* TutorialModel::End() {
    Unsubscribe(_subscriptions);
    _subscriptions = {};
    _isActive = false;
    _steps.reset();
    if (_tutorialArrowModel) {
        _tutorialArrowModel->DestroyView();
    }
    return BaseModel::End();
}

TutorialWindow* TutorialModel::Window() const {
    return _tutorial.Get();
}

// Has to agree with the flag a tutorial passes to Complete: FetchFish sets TutorialStep5 there and
// maps to it here. Complete looks up the next tutorial's flag this way to skip one already done.
GameFlag TutorialModel::FlagOf(TutorialType tutorialType) {
    switch (tutorialType) {
        case TutorialType::PickUpTutorial:
            return GameFlag::TutorialStep1;
        case TutorialType::BuildFishermanPoint:
            return GameFlag::TutorialStep2;
        case TutorialType::BuildCookPoint:
            return GameFlag::TutorialStep3;
        case TutorialType::BuildTablePoint:
            return GameFlag::TutorialStep4;
        case TutorialType::FetchFish:
            return GameFlag::TutorialStep5;
        case TutorialType::FetchSushi:
            return GameFlag::TutorialStep6;
        default:
            return GameFlag::None;
    }
}

// Dereferences _game, so callers must have checked it, as CanStart does.
std::shared_ptr<TutorialStepsBase> TutorialModel::Create(TutorialType tutorialType) {
    ITutorialGame& game = *_game;
    TutorialWindow* window = Window();
    switch (tutorialType) {
        case TutorialType::PickUpTutorial:
            return std::make_shared<PickUpMoneyTutorial>(game, *this, window);
        case TutorialType::BuildFishermanPoint:
            return std::make_shared<BuildPointTutorial>(game, *this, window, BuildPointTutorial::Fisherman());
        case TutorialType::BuildCookPoint:
            return std::make_shared<BuildPointTutorial>(game, *this, window, BuildPointTutorial::Cook());
        case TutorialType::BuildTablePoint:
            return std::make_shared<BuildPointTutorial>(game, *this, window, BuildPointTutorial::Table());
        case TutorialType::FetchFish:
            return std::make_shared<FetchItemTutorial>(game, *this, window, FetchItemTutorial::Fish());
        case TutorialType::FetchSushi:
            return std::make_shared<FetchItemTutorial>(game, *this, window, FetchItemTutorial::Sushi());
        default:
            return nullptr;
    }
}

bool TutorialModel::CanStart(TutorialType tutorialType) {
    if (_isActive || !_game) {
        return false;
    }
    // Built only to ask for its targets and then dropped; StartTutorial builds its own.
    const auto tutorial = Create(tutorialType);
    if (!tutorial) {
        return false;
    }
    if (!tutorial->TargetsPresent()) {
        // A save may lack the flag of a tutorial this map cannot run: it is left for a map that can.
        Engine::Log::Warning("Tutorial {0} is not started: the map has no {1}",
                             Engine::EnumName(tutorialType), tutorial->MissingTarget());
        return false;
    }
    return true;
}

bool TutorialModel::StartTutorial(TutorialType tutorialType, int step, bool blockedButtons) {
    if (!CanStart(tutorialType)) {
        return false;
    }
    _steps = Create(tutorialType);
    // The step runs before Subscribe and before _isActive is set, so events raised while it sets
    // up cannot end it.
    _steps->StartStep(step, static_cast<int>(tutorialType), blockedButtons);
    Subscribe();
    _isActive = true;
    return true;
}

void TutorialModel::Subscribe() {
    _subscriptions.Action =
        AppEventsProvider::Action().Add([this](const GeneralTools::AppEvent& event,
                                               const GeneralTools::AppEventParameters&) { OnAction(event); });
    _subscriptions.AnyButton = BaseButton::AnyButtonClickedEvent().Add([this] { OnButtonClicked(); });
    _subscriptions.Opened = BaseWindow::WindowOpenedEvent().Add(
        [this](BaseUI* window) { OnWindow(window, TutorialNextStepCondition::UIOpened); });
    _subscriptions.Closed = BaseWindow::WindowClosedEvent().Add(
        [this](BaseUI* window) { OnWindow(window, TutorialNextStepCondition::UIClosed); });
}

void TutorialModel::Unsubscribe(const Subscriptions& subscriptions) {
    AppEventsProvider::Action().Remove(subscriptions.Action);
    BaseButton::AnyButtonClickedEvent().Remove(subscriptions.AnyButton);
    BaseWindow::WindowOpenedEvent().Remove(subscriptions.Opened);
    BaseWindow::WindowClosedEvent().Remove(subscriptions.Closed);
}

bool TutorialModel::Awaits(TutorialNextStepCondition condition) const {
    return _isActive && _steps && _steps->NextStepCondition() == condition;
}

void TutorialModel::OnAction(const GeneralTools::AppEvent& event) {
    if (!Awaits(TutorialNextStepCondition::Action)) {
        return;
    }
    // get_if gives null when the step's parameter holds another type, and then the step does not
    // end.
    const auto* awaited = std::get_if<GameEvents>(&_steps->NextStepConditionParam());
    if (awaited != nullptr && event.Is(*awaited)) {
        OnStepFinished();
    }
}

void TutorialModel::OnButtonClicked() {
    if (Awaits(TutorialNextStepCondition::PressedButton)) {
        OnStepFinished();
    }
}

void TutorialModel::OnWindow(BaseUI* window, TutorialNextStepCondition condition) {
    if (window == nullptr || !Awaits(condition)) {
        return;
    }
    const auto* awaited = std::get_if<std::type_index>(&_steps->NextStepConditionParam());
    // typeid of the object gives its actual class, so a window derived from the awaited class does
    // not match.
    if (awaited != nullptr && *awaited == std::type_index(typeid(*window))) {
        OnStepFinished();
    }
}

void TutorialModel::OnTaskFinished(int id) {
    if (!Awaits(TutorialNextStepCondition::FinishedTask)) {
        return;
    }
    const auto* awaited = std::get_if<int>(&_steps->NextStepConditionParam());
    if (awaited != nullptr && *awaited == id) {
        OnStepFinished();
    }
}

void TutorialModel::CheckTap(bool pressed) {
    const double now = Engine::Time::UnscaledTimeSinceStart();
    if (pressed) {
        _tapStartTime = now;
        return;
    }
    // Pressed at 10.0 s and released at 10.3 s is a tap; released at 10.6 s is not.
    if (Awaits(TutorialNextStepCondition::Tap) && now - _tapStartTime < TAP_TIME) {
        OnStepFinished();
    }
}

void TutorialModel::OnHideDelayTips() {
    TutorialWindow* window = Window();
    if (window == nullptr) {
        return;
    }
    if (window->IsPlayingTipAnim()) {
        window->ForceTip();
    } else if (window->IsPlayingTipsDelay()) {
        window->HideAll();
    }
}

void TutorialModel::ResetInterDelay() {
    if (const auto ads = GeneralTools::Model::Models::Get<AdModel>()) {
        ads->ResetInterDelay();
    }
}

void TutorialModel::OnStepFinished() {
    // A step started in this frame cannot end in it, so one event cannot run through two steps.
    if (!_steps || _steps->LastStepIsJustStarted()) {
        return;
    }
    // Forgets the press, so it cannot count for the next step as well: at 12 s a release would
    // then measure 12 s.
    _tapStartTime = 0.0;
    if (_steps->IsLastStep()) {
        OnFinished();
    } else {
        // -1 keeps the stored tutorial id.
        _steps->StartStep(_steps->CurrentStepIndex() + 1, -1, true);
    }
}

void TutorialModel::OnFinished() {
    // Cleared first, since CanStart refuses while a tutorial is active and the next one may start
    // inside FinishTutorial.
    _isActive = false;
    // The finishing tutorial may start the next one, which replaces it here: it is kept alive until done.
    const auto finishing = _steps;
    // The old ids are set aside because a next tutorial's Subscribe overwrites _subscriptions;
    // only the old handlers are removed below.
    const Subscriptions finished = _subscriptions;
    _subscriptions = {};
    finishing->FinishTutorial();
    // Equal only if no next tutorial took the place.
    if (_steps == finishing) {
        _steps.reset();
    }
    // When a next tutorial has started, listeners already see IsActive return true.
    TutorEnd.Invoke();
    Unsubscribe(finished);
}

}  // namespace Game::Scripts
