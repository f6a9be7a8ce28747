#pragma once

#include <tuple>

#include "engine/core/Fields.h"

namespace Game::Scripts {

// Player settings (not held by the balance).
struct PlayerConfig {
    int Capacity = 0;
    float Speed = 0;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(PlayerConfig, Capacity), FRONTIER_FIELD(PlayerConfig, Speed)};
    }
};

}  // namespace Game::Scripts
