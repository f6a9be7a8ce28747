#pragma once

#include <tuple>

#include "engine/core/Fields.h"

namespace Game::Scripts {

// Settings of the waiter and customer behaviours.
struct AICustomerConfig {
    float Speed = 1;

    static constexpr auto Fields() { return std::tuple{FRONTIER_FIELD(AICustomerConfig, Speed)}; }
};

}  // namespace Game::Scripts
