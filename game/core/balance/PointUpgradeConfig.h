#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/balance/PointUpgrade.h"
#include "game/core/enums/PointType.h"

namespace Game::Scripts {

// The upgrade levels of a station type (not held by the balance; a station's saved record carries one).
struct PointUpgradeConfig {
    PointType Type{};
    std::vector<PointUpgrade> PointUpgradeInfo;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(PointUpgradeConfig, Type),
                          FRONTIER_FIELD(PointUpgradeConfig, PointUpgradeInfo)};
    }
};

}  // namespace Game::Scripts
