#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// States of a turret. Stored and exchanged as its 32-bit integer value.
enum class TurretState : std::int32_t { None = 0, Idle = 1, Attack = 2 };
FRONTIER_ENUM(TurretState, {TurretState::None, "None"}, {TurretState::Idle, "Idle"},
              {TurretState::Attack, "Attack"})

}  // namespace Game::Scripts
