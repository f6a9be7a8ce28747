#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// The phases of a day; the cycle uses only Day and Night.
enum class DayTime : std::int32_t { Morning = 0, Day = 1, Evening = 2, Night = 3 };
FRONTIER_ENUM(DayTime, {DayTime::Morning, "Morning"}, {DayTime::Day, "Day"}, {DayTime::Evening, "Evening"},
              {DayTime::Night, "Night"})

}  // namespace Game::Scripts
