#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// States of a character. Stored and exchanged as its 32-bit integer value.
enum class UnitState : std::int32_t { None = 0, Idle = 1, Moving = 2, Dead = 3, Alive = 4, Attack = 5 };
FRONTIER_ENUM(UnitState, {UnitState::None, "None"}, {UnitState::Idle, "Idle"}, {UnitState::Moving, "Moving"},
              {UnitState::Dead, "Dead"}, {UnitState::Alive, "Alive"}, {UnitState::Attack, "Attack"})

}  // namespace Game::Scripts
