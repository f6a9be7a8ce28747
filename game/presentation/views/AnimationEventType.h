/*
 * Names the events an animation clip can raise, so that listeners can switch on a value and need
 * not compare strings.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Events that animation clips raise through an AnimationEventsSender.
enum class AnimationEventType : std::int32_t {
    None = 0,
    Confetti = 1,
    EnableTool = 2,
    DisableTool = 3,
    AttackStart = 4,
    AttackFinish = 5,
};
// These names are for the enum itself; AnimationEventsSender matches clip events against its own
// strings, so a new event needs both.
FRONTIER_ENUM(AnimationEventType, {AnimationEventType::None, "None"},
              {AnimationEventType::Confetti, "Confetti"}, {AnimationEventType::EnableTool, "EnableTool"},
              {AnimationEventType::DisableTool, "DisableTool"},
              {AnimationEventType::AttackStart, "AttackStart"},
              {AnimationEventType::AttackFinish, "AttackFinish"})

}  // namespace Game::Scripts
