#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/balance/ResourceValue.h"

namespace Game::Scripts {

// One upgrade step of a tool: what it changes and what it costs.
struct ToolUpgradeData {
    std::vector<ResourceValue> ParamChange;
    std::vector<ResourceValue> Cost;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(ToolUpgradeData, ParamChange),
                          FRONTIER_FIELD(ToolUpgradeData, Cost)};
    }
};

}  // namespace Game::Scripts
