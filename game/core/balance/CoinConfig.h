#pragma once

#include <tuple>

#include "engine/core/Fields.h"

namespace Game::Scripts {

// Settings of coins: flight speed, drop spread, jump and pick-up timer.
struct CoinConfig {
    float Speed = 2.5f;
    float DropRange = 1;
    float JumpForce = 1;
    float JumpTime = 1;
    float Timer = 3;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(CoinConfig, Speed), FRONTIER_FIELD(CoinConfig, DropRange),
                          FRONTIER_FIELD(CoinConfig, JumpForce), FRONTIER_FIELD(CoinConfig, JumpTime),
                          FRONTIER_FIELD(CoinConfig, Timer)};
    }
};

}  // namespace Game::Scripts
