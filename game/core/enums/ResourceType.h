#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Kinds of resources (only the empty value is defined). Stored and exchanged as its 32-bit integer value.
enum class ResourceType : std::int32_t { None = 0 };
FRONTIER_ENUM(ResourceType, {ResourceType::None, "None"})

}  // namespace Game::Scripts
