#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "game/core/enums/GameParamType.h"

namespace Game::Scripts {

// A cost item of a tile, a station's price or a repair. Amount is what remains to be credited (saved);
// FakeAmount what remains to be taken from the player (not saved), set to Amount when the cost is handed
// to a paying-in zone.
struct CostData {
    GameParamType Resource{};
    int Amount = 0;
    int FakeAmount = 0;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(CostData, Resource), FRONTIER_FIELD(CostData, Amount)};
    }
};

}  // namespace Game::Scripts
