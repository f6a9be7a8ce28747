#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Keys of HUD elements; their values come from the scene. Stored and exchanged as its 32-bit integer value.
enum class GamePlayElement : std::int32_t { None = 0 };
FRONTIER_ENUM(GamePlayElement, {GamePlayElement::None, "None"})

}  // namespace Game::Scripts
