#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Fields.h"

namespace Game::Scripts {

// A shop offer (nothing reads the list).
struct OfferConfig {
    int Id = 0;
    bool NonConsumable = false;
    std::string ShopId;

    // The game looks records up by this field; the import rejects a repeated key.
    static constexpr std::string_view SHEET_KEY = "Id";
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(OfferConfig, Id), FRONTIER_FIELD(OfferConfig, NonConsumable),
                          FRONTIER_FIELD(OfferConfig, ShopId)};
    }
};

}  // namespace Game::Scripts
