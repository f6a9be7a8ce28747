#pragma once

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Whether the player's drag steers the character.
enum class InputState { None = 0, Play = 1, Pause = 2 };
FRONTIER_ENUM(InputState, {InputState::None, "None"}, {InputState::Play, "Play"},
              {InputState::Pause, "Pause"})

}  // namespace Game::Scripts
