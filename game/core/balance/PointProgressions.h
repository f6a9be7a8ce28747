#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/balance/PointProgression.h"

namespace Game::Scripts {

// A set of station progressions (not held by the balance).
struct PointProgressions {
    std::vector<PointProgression> Progressions;
    static constexpr auto Fields() { return std::tuple{FRONTIER_FIELD(PointProgressions, Progressions)}; }
};

}  // namespace Game::Scripts
