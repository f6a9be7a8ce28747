#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Kinds of attack targets; also the target priorities of enemies. Stored and exchanged as its 32-bit integer
// value.
enum class TargetType : std::int32_t {
    None = 0,
    Unit = 1,
    Point = 2,
    Player = 3,
    Buildings = 4,
    WithoutBuildings = 5,
    Enemy = 6,
    Ally = 7
};
FRONTIER_ENUM(TargetType, {TargetType::None, "None"}, {TargetType::Unit, "Unit"},
              {TargetType::Point, "Point"}, {TargetType::Player, "Player"},
              {TargetType::Buildings, "Buildings"}, {TargetType::WithoutBuildings, "WithoutBuildings"},
              {TargetType::Enemy, "Enemy"}, {TargetType::Ally, "Ally"})

}  // namespace Game::Scripts
