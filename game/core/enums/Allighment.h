#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Layout direction of a coin view. Stored and exchanged as its 32-bit integer value.
enum class Allighment : std::int32_t { None = 0, Horizontal = 1, Vertical = 2 };
FRONTIER_ENUM(Allighment, {Allighment::None, "None"}, {Allighment::Horizontal, "Horizontal"},
              {Allighment::Vertical, "Vertical"})

}  // namespace Game::Scripts
