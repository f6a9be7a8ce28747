#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// When a level of the progressive station reveal completes: on any of its stations built, on its chosen
// stations all built, or on all of its stations built. Stored and exchanged as its 32-bit integer value.
enum class PointOpenLevelType : std::int32_t { Any = 0, Concrete = 1, All = 2 };
FRONTIER_ENUM(PointOpenLevelType, {PointOpenLevelType::Any, "Any"},
              {PointOpenLevelType::Concrete, "Concrete"}, {PointOpenLevelType::All, "All"})

}  // namespace Game::Scripts
