#pragma once

#include <tuple>

#include "engine/core/Fields.h"

namespace Game::Scripts {

// The price factor of a station in one region.
struct LevelProgressionPrice {
    int Level = 0;
    float PriceMultiplier = 0;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(LevelProgressionPrice, Level),
                          FRONTIER_FIELD(LevelProgressionPrice, PriceMultiplier)};
    }
};

}  // namespace Game::Scripts
