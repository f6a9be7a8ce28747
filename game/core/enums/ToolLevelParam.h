#pragma once

#include "game/core/enums/GameParamType.h"
#include "game/core/enums/MiningToolType.h"

namespace Game::Scripts {

// The game-data parameter whose level is the tool's upgrade level (and a hit's damage): the gun's, the
// axe's or the pickaxe's; None for the fishing rod, which has no levels.
constexpr GameParamType ToolLevelParam(MiningToolType tool) {
    switch (tool) {
        case MiningToolType::None:
            return GameParamType::WeaponUpgradeLevel;
        case MiningToolType::Axe:
            return GameParamType::AxeUpgradeLevel;
        case MiningToolType::Pick:
            return GameParamType::PickUpgradeLevel;
        default:
            return GameParamType::None;
    }
}

}  // namespace Game::Scripts
