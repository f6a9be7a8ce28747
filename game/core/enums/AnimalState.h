#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// States of an animal. Stored and exchanged as its 32-bit integer value.
enum class AnimalState : std::int32_t { None = 0, Stop = 1, Move = 2 };
FRONTIER_ENUM(AnimalState, {AnimalState::None, "None"}, {AnimalState::Stop, "Stop"},
              {AnimalState::Move, "Move"})

}  // namespace Game::Scripts
