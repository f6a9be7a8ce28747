#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Side of a fighter and of a damage record. Stored and exchanged as its 32-bit integer value.
enum class SideType : std::int32_t { None = 0, Player = 1, Enemy1 = 2, Neutral = 3, Enemy2 = 4, Enemy3 = 5 };
FRONTIER_ENUM(SideType, {SideType::None, "None"}, {SideType::Player, "Player"}, {SideType::Enemy1, "Enemy1"},
              {SideType::Neutral, "Neutral"}, {SideType::Enemy2, "Enemy2"}, {SideType::Enemy3, "Enemy3"})

}  // namespace Game::Scripts
