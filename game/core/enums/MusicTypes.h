#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Kinds of music. Stored and exchanged as its 32-bit integer value.
enum class MusicTypes : std::int32_t { Meta = 0 };
FRONTIER_ENUM(MusicTypes, {MusicTypes::Meta, "Meta"})

}  // namespace Game::Scripts
