#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "game/core/enums/GameParamType.h"

namespace Game::Scripts {

// A parameter of a unit or station configuration with its starting value.
struct ItemParamConfig {
    GameParamType ParamType{};
    float BaseValue = 0;
    bool Upgradable = false;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(ItemParamConfig, ParamType),
                          FRONTIER_FIELD(ItemParamConfig, BaseValue),
                          FRONTIER_FIELD(ItemParamConfig, Upgradable)};
    }
};

}  // namespace Game::Scripts
