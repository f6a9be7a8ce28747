#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// State of a station: broken while its health is used up. Stored and exchanged as its 32-bit integer value.
enum class BasePointState : std::int32_t { None = 0, Broken = 1 };
FRONTIER_ENUM(BasePointState, {BasePointState::None, "None"}, {BasePointState::Broken, "Broken"})

}  // namespace Game::Scripts
