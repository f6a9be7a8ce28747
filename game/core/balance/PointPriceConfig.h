#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/balance/LevelProgressionPrice.h"
#include "game/core/enums/PointType.h"

namespace Game::Scripts {

// Price settings of a station type: prices by level and a factor per region.
struct PointPriceConfig {
    Game::Scripts::PointType PointType{};
    std::vector<int> Price;
    std::vector<LevelProgressionPrice> LevelProgressionPrices;

    // The game looks records up by this field; the import rejects a repeated key.
    static constexpr std::string_view SHEET_KEY = "PointType";
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(PointPriceConfig, PointType),
                          FRONTIER_FIELD(PointPriceConfig, Price),
                          FRONTIER_FIELD(PointPriceConfig, LevelProgressionPrices)};
    }
};

}  // namespace Game::Scripts
