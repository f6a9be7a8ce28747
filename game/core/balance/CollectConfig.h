#pragma once

#include <tuple>

#include "engine/core/Fields.h"

namespace Game::Scripts {

// Timing of the collecting routine of characters, in seconds.
struct CollectConfig {
    float CollectDelay = 0.2f;
    float MovingDuration = 0.2f;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(CollectConfig, CollectDelay),
                          FRONTIER_FIELD(CollectConfig, MovingDuration)};
    }
};

}  // namespace Game::Scripts
