#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/balance/ItemParamConfig.h"
#include "game/core/enums/GameParamType.h"

namespace Game::Scripts {

// An upgrade level of a station (not held by the balance).
struct PointUpgrade {
    int Level = 0;
    int Price = 0;
    std::vector<ItemParamConfig> ParamConfigs;

    // The first parameter of that type, or null.
    const ItemParamConfig* GetParam(GameParamType paramType) const;
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(PointUpgrade, Level), FRONTIER_FIELD(PointUpgrade, Price),
                          FRONTIER_FIELD(PointUpgrade, ParamConfigs)};
    }
};

}  // namespace Game::Scripts
