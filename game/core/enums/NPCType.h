#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// The station characters. Stored and exchanged as its 32-bit integer value.
enum class NPCType : std::int32_t { Blacksmith = 0, Instructor = 1 };
FRONTIER_ENUM(NPCType, {NPCType::Blacksmith, "Blacksmith"}, {NPCType::Instructor, "Instructor"})

}  // namespace Game::Scripts
