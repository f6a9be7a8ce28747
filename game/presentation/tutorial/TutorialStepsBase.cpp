/*
 * Holds a tutorial's list of step functions and runs one at a time. StartStep prepares the window,
 * calls the function and stores the condition and parameter it returns, which TutorialModel reads
 * to decide when the step is over. A derived tutorial registers its steps first, uses ShowHint and
 * PointAt inside them, and from its FinishTutorial calls the base version and then Complete.
 */
#include "game/presentation/tutorial/TutorialStepsBase.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/enums/GameFlag.h"
#include "game/presentation/tutorial/TutorialArrowModel.h"
#include "game/presentation/tutorial/TutorialModel.h"
#include "game/presentation/views/PlayerArrow.h"

namespace Game::Scripts {

TutorialStepsBase::TutorialStepsBase(ITutorialGame& game, TutorialModel& tutorialModel,
                                     TutorialWindow* window)
    : Game(game), Tutorials(tutorialModel), _tutorialWindow(window) {}

void TutorialStepsBase::RegisterTutorialSteps(std::vector<StepFunction> steps) {
    _steps = std::move(steps);
}

bool TutorialStepsBase::IsLastStep() const {
    return _currentStepIndex == StepCount() - 1;
}

bool TutorialStepsBase::LastStepIsJustStarted() const {
    return _lastStepStartFrame == static_cast<long long>(Engine::Time::FrameCount());
}

void TutorialStepsBase::StartStep(int stepIndex, int tutorialId, bool blockedButtons) {
    // Later steps pass -1 and keep the id given at the start.
    if (tutorialId > 0) {
        _currentTutorialId = tutorialId;
    }
    _blockedButtons = blockedButtons;
    // Set before the step function runs, so an event it raises cannot end the step in the same
    // frame.
    _lastStepStartFrame = static_cast<long long>(Engine::Time::FrameCount());
    if (TutorialWindow* window = Window()) {
        if (window->IsOpened()) {
            window->HideAll();
        } else {
            window->Open();
        }
    }
    _currentStepIndex = stepIndex;
    // Outside the list nothing is awaited, so no event ends the step.
    if (stepIndex < 0 || stepIndex >= StepCount()) {
        _nextStepCondition = TutorialNextStepCondition::None;
        _nextStepConditionParam = {};
        return;
    }
    const Step step = _steps[static_cast<size_t>(stepIndex)]();
    _nextStepCondition = step.Condition;
    _nextStepConditionParam = step.Param;
    // The function has already run, so its effects stay; the next step follows in the same call.
    if (_nextStepCondition == TutorialNextStepCondition::GoToNextStep) {
        StartStep(stepIndex + 1, -1, true);
        return;
    }
    Engine::Log::Info("tutorial step {0}", stepIndex);
}

void TutorialStepsBase::FinishTutorial() {
    _currentTutorialId = -1;
    _currentStepIndex = -1;
    if (TutorialWindow* window = Window()) {
        window->Close();
    }
}

void TutorialStepsBase::ShowHint(const std::string& text) {
    if (TutorialWindow* window = Window()) {
        window->SetShortTutorText(text);
        window->ShowShortTutor();
    }
}

void TutorialStepsBase::PointAt(const glm::vec3& target, float height, Engine::Transform* playerTarget) {
    if (TutorialArrowModel* arrow = Tutorials.GetTutorialArrowModel()) {
        // A target at y 2.0 with height 0.5 puts the arrow at y 2.5.
        arrow->ShowArrowAtPosition(target + glm::vec3(0.0f, height, 0.0f));
    }
    if (PlayerArrow* playerArrow = Game.GetPlayerArrow()) {
        playerArrow->Show(playerTarget);
    }
}

void TutorialStepsBase::HidePointers() {
    if (TutorialArrowModel* arrow = Tutorials.GetTutorialArrowModel()) {
        arrow->HideArrow();
    }
    if (PlayerArrow* playerArrow = Game.GetPlayerArrow()) {
        playerArrow->Hide();
    }
}

// The window's content and the pointers are hidden before the next tutorial starts, since its
// first step may show its own at once. StartTutorial may refuse; the game is saved either way.
void TutorialStepsBase::Complete(GameFlag flag, TutorialType next) {
    Game.SetFlag(flag);
    if (TutorialWindow* window = Window()) {
        window->HideAll();
    }
    HidePointers();
    if (next != TutorialType::None && !Game.HasFlag(TutorialModel::FlagOf(next))) {
        Tutorials.StartTutorial(next, 0, true);
    }
    Game.Save();
}

}  // namespace Game::Scripts
