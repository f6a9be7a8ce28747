#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/balance/CostData.h"
#include "game/core/balance/ItemParamConfig.h"
#include "game/core/enums/PointType.h"

namespace Game::Scripts {

// The configuration of a station type: its price, its levels and its parameters.
struct BasePointConfig {
    PointType Type{};
    std::vector<CostData> Price;
    int BasePriceUpgrade = 0;
    int MaxLevel = 0;
    std::vector<ItemParamConfig> RepairConfig;
    std::vector<ItemParamConfig> ParamConfigs;

    // The first parameter of that type; a parameter of BaseValue 1, not upgradable, when there is none.
    ItemParamConfig GetParam(GameParamType paramType) const;

    static constexpr std::string_view SHEET_KEY = "Type";
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(BasePointConfig, Type),
                          FRONTIER_FIELD(BasePointConfig, Price),
                          FRONTIER_FIELD(BasePointConfig, BasePriceUpgrade),
                          FRONTIER_FIELD(BasePointConfig, MaxLevel),
                          FRONTIER_FIELD(BasePointConfig, RepairConfig),
                          FRONTIER_FIELD(BasePointConfig, ParamConfigs)};
    }
};

}  // namespace Game::Scripts
