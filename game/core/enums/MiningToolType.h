#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// The player's tools: the gun (None), the axe, the pickaxe and the fishing rod. Stored and exchanged as its
// 32-bit integer value.
enum class MiningToolType : std::int32_t { None = 0, Axe = 1, Pick = 2, FishingRod = 3 };
FRONTIER_ENUM(MiningToolType, {MiningToolType::None, "None"}, {MiningToolType::Axe, "Axe"},
              {MiningToolType::Pick, "Pick"}, {MiningToolType::FishingRod, "FishingRod"})

}  // namespace Game::Scripts
