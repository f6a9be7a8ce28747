#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/balance/ItemParamConfig.h"
#include "game/core/enums/UnitType.h"

namespace Game::Scripts {

// The parameters of one kind of character.
struct UnitConfig {
    Game::Scripts::UnitType UnitType = Game::Scripts::UnitType::Player;
    std::vector<ItemParamConfig> ParamConfigs;

    // The game looks records up by this field; the import rejects a repeated key.
    static constexpr std::string_view SHEET_KEY = "UnitType";
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(UnitConfig, UnitType), FRONTIER_FIELD(UnitConfig, ParamConfigs)};
    }
};

}  // namespace Game::Scripts
