#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Placement class of a decorative item. Stored and exchanged as its 32-bit integer value.
enum class ItemClass : std::int32_t { None = 0, Wall = 1, Floor = 2 };
FRONTIER_ENUM(ItemClass, {ItemClass::None, "None"}, {ItemClass::Wall, "Wall"}, {ItemClass::Floor, "Floor"})

}  // namespace Game::Scripts
