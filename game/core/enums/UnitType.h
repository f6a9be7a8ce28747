#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Kinds of characters. Stored and exchanged as its 32-bit integer value.
enum class UnitType : std::int32_t {
    Player = 0,
    AICustomer = 1,
    Waiter = 2,
    Enemy = 3,
    Neutral = 4,
    Ally = 5,
    EnemyDefender = 6
};
FRONTIER_ENUM(UnitType, {UnitType::Player, "Player"}, {UnitType::AICustomer, "AICustomer"},
              {UnitType::Waiter, "Waiter"}, {UnitType::Enemy, "Enemy"}, {UnitType::Neutral, "Neutral"},
              {UnitType::Ally, "Ally"}, {UnitType::EnemyDefender, "EnemyDefender"})

}  // namespace Game::Scripts
