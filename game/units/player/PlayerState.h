#pragma once

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// What the player character is doing besides walking; it never leaves None in this game.
enum class PlayerState { None = 0, Shoot = 1 };
FRONTIER_ENUM(PlayerState, {PlayerState::None, "None"}, {PlayerState::Shoot, "Shoot"})

}  // namespace Game::Scripts
