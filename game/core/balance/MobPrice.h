#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/balance/ResourceValue.h"

namespace Game::Scripts {

// The price of the n-th allied soldier.
struct MobPrice {
    int Number = 0;
    std::vector<ResourceValue> Prices;

    // The game looks records up by this field; the import rejects a repeated key.
    static constexpr std::string_view SHEET_KEY = "Number";
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(MobPrice, Number), FRONTIER_FIELD(MobPrice, Prices)};
    }
};

}  // namespace Game::Scripts
