#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/balance/CostData.h"

namespace Game::Scripts {

// The saved record of one ground tile: whether it is open, whether it opens the enemy gates, what is still
// to be paid for it, and its index in the map.
struct TileData {
    bool Opened = false;
    bool IsLast = false;
    std::vector<CostData> Cost;
    int Id = 0;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(TileData, Opened), FRONTIER_FIELD(TileData, IsLast),
                          FRONTIER_FIELD(TileData, Cost), FRONTIER_FIELD(TileData, Id)};
    }
};

}  // namespace Game::Scripts
