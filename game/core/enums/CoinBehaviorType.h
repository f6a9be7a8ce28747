#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// How a coin flies: into a station (spend) or to the player (earn). Stored and exchanged as its 32-bit
// integer value.
enum class CoinBehaviorType : std::int32_t { None = 0, Spend = 1, Earn = 2 };
FRONTIER_ENUM(CoinBehaviorType, {CoinBehaviorType::None, "None"}, {CoinBehaviorType::Spend, "Spend"},
              {CoinBehaviorType::Earn, "Earn"})

}  // namespace Game::Scripts
