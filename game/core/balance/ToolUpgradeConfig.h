#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/balance/ToolUpgradeData.h"
#include "game/core/enums/MiningToolType.h"

namespace Game::Scripts {

// The upgrade steps of one tool.
struct ToolUpgradeConfig {
    MiningToolType ToolType{};
    std::vector<ToolUpgradeData> UpgradeData;

    // The game looks records up by this field; the import rejects a repeated key.
    static constexpr std::string_view SHEET_KEY = "ToolType";
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(ToolUpgradeConfig, ToolType),
                          FRONTIER_FIELD(ToolUpgradeConfig, UpgradeData)};
    }
};

}  // namespace Game::Scripts
