#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Where an ad is requested. Stored and exchanged as its 32-bit integer value.
enum class AdPlacement : std::int32_t { None = 0, Banner = 1, SumSoft = 2, Respawn = 3, SlowSecurity = 4 };
FRONTIER_ENUM(AdPlacement, {AdPlacement::None, "None"}, {AdPlacement::Banner, "Banner"},
              {AdPlacement::SumSoft, "SumSoft"}, {AdPlacement::Respawn, "Respawn"},
              {AdPlacement::SlowSecurity, "SlowSecurity"})

}  // namespace Game::Scripts
