/*
 * Names what a step waits for; TutorialModel compares it in Awaits, and StartStep acts on
 * GoToNextStep. The step's parameter goes with it: a GameEvents value for Action, a task id for
 * FinishedTask, a window type for UIOpened and UIClosed.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// What ends a tutorial step.
enum class TutorialNextStepCondition : std::int32_t {
    None = 0,
    Tap = 1,
    PressedButton = 2,
    FinishedTask = 3,
    Action = 4,
    UIOpened = 5,
    UIClosed = 6,
    GoToNextStep = 7
};
FRONTIER_ENUM(TutorialNextStepCondition, {TutorialNextStepCondition::None, "None"},
              {TutorialNextStepCondition::Tap, "Tap"},
              {TutorialNextStepCondition::PressedButton, "PressedButton"},
              {TutorialNextStepCondition::FinishedTask, "FinishedTask"},
              {TutorialNextStepCondition::Action, "Action"},
              {TutorialNextStepCondition::UIOpened, "UIOpened"},
              {TutorialNextStepCondition::UIClosed, "UIClosed"},
              {TutorialNextStepCondition::GoToNextStep, "GoToNextStep"})

}  // namespace Game::Scripts
