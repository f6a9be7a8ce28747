#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/enums/GameEvents.h"
#include "game/presentation/tutorial/ITutorialGame.h"
#include "game/presentation/tutorial/TutorialNextStepCondition.h"
#include "game/presentation/tutorial/TutorialWindow.h"

namespace Game::Scripts {

class TutorialModel;

// One tutorial: an ordered list of steps. A step shows its hint, points the arrows at its target and names
// what ends it: a bus event, a button press, a window opened or closed, a finished task or a tap.
class TutorialStepsBase {
public:
    // A step's awaited event, window type or task id.
    using StepParam = std::variant<std::monostate, GameEvents, std::type_index, int>;
    struct Step {
        TutorialNextStepCondition Condition = TutorialNextStepCondition::None;
        StepParam Param;
    };
    using StepFunction = std::function<Step()>;

    TutorialStepsBase(ITutorialGame& game, TutorialModel& tutorialModel, TutorialWindow* window);
    virtual ~TutorialStepsBase() = default;
    TutorialStepsBase(const TutorialStepsBase&) = delete;
    TutorialStepsBase& operator=(const TutorialStepsBase&) = delete;

    virtual std::string TokenPrefix() const = 0;
    // Whether the map holds what the tutorial points at; a tutorial without its targets is not started.
    virtual bool TargetsPresent() const = 0;
    // What the tutorial needs that the map lacks, for the log.
    virtual std::string MissingTarget() const = 0;
    virtual void FinishTutorial();

    // stepIndex runs now; a tutorialId above 0 becomes the current tutorial's id.
    void StartStep(int stepIndex, int tutorialId, bool blockedButtons);

    int CurrentTutorialId() const { return _currentTutorialId; }
    int CurrentStepIndex() const { return _currentStepIndex; }
    bool BlockedButtons() const { return _blockedButtons; }
    TutorialNextStepCondition NextStepCondition() const { return _nextStepCondition; }
    const StepParam& NextStepConditionParam() const { return _nextStepConditionParam; }
    bool IsLastStep() const;
    bool LastStepIsJustStarted() const;
    int StepCount() const { return static_cast<int>(_steps.size()); }

protected:
    void RegisterTutorialSteps(std::vector<StepFunction> steps);
    TutorialWindow* Window() const { return _tutorialWindow.Get(); }
    // The hint line with its text.
    void ShowHint(const std::string& text);
    // The 3D arrow height units over the target and the player's arrow at the pointed transform.
    void PointAt(const glm::vec3& target, float height, Engine::Transform* playerTarget);
    void HidePointers();
    // The ending shared by every tutorial: the flag, the hidden hint and arrows, the next tutorial when its
    // flag is missing, and the save.
    void Complete(GameFlag flag, TutorialType next);

    ITutorialGame& Game;
    TutorialModel& Tutorials;

private:
    Engine::Ref<TutorialWindow> _tutorialWindow;
    std::vector<StepFunction> _steps;
    int _currentTutorialId = -1;
    int _currentStepIndex = -1;
    bool _blockedButtons = false;
    TutorialNextStepCondition _nextStepCondition = TutorialNextStepCondition::None;
    StepParam _nextStepConditionParam;
    long long _lastStepStartFrame = -1;
};

}  // namespace Game::Scripts
