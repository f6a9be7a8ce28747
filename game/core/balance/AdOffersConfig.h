#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Fields.h"
#include "game/core/enums/AdPlacement.h"

namespace Game::Scripts {

// How long the bonus of a HUD ad offer of a placement lasts, in seconds.
struct AdOffersConfig {
    AdPlacement Placement{};
    int Time = 0;

    // The game looks records up by this field; the import rejects a repeated key.
    static constexpr std::string_view SHEET_KEY = "Placement";
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(AdOffersConfig, Placement), FRONTIER_FIELD(AdOffersConfig, Time)};
    }
};

}  // namespace Game::Scripts
