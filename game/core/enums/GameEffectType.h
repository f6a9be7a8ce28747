#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Kinds of game effects (none are defined). Stored and exchanged as its 32-bit integer value.
enum class GameEffectType : std::int32_t {};

}  // namespace Game::Scripts
