#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Kind of health bar: over a character or over a station. Stored and exchanged as its 32-bit integer value.
enum class HealthBarType : std::int32_t { None = 0, Unit = 1, Point = 2 };
FRONTIER_ENUM(HealthBarType, {HealthBarType::None, "None"}, {HealthBarType::Unit, "Unit"},
              {HealthBarType::Point, "Point"})

}  // namespace Game::Scripts
