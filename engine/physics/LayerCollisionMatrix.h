#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"

namespace Engine {

// Two layers whose colliders neither block nor report each other.
struct IgnoredLayerPair {
    uint32_t A = 0;
    uint32_t B = 0;
    static constexpr auto Fields() {
        return std::tuple{Field("a", &IgnoredLayerPair::A), Field("b", &IgnoredLayerPair::B)};
    }
};

// Which of the 32 layers collide, as data: every pair collides except those listed. The JSON form is
// {"ignored": [{"a": 6, "b": 13}, ...]}.
struct LayerCollisionMatrix {
    std::vector<IgnoredLayerPair> Ignored;
    static constexpr auto Fields() { return std::tuple{Field("ignored", &LayerCollisionMatrix::Ignored)}; }
};

}  // namespace Engine
