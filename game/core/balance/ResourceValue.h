#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "game/core/enums/GameParamType.h"

namespace Game::Scripts {

// An amount of one resource (or money): a reward, a price or a tool step's change.
struct ResourceValue {
    GameParamType ResourceType{};
    int Value = 0;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(ResourceValue, ResourceType), FRONTIER_FIELD(ResourceValue, Value)};
    }
};

}  // namespace Game::Scripts
