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

// A layer whose colliders meet only those of the layers listed (itself included only when listed).
struct ExclusiveLayer {
    uint32_t Layer = 0;
    std::vector<uint32_t> With;
    static constexpr auto Fields() {
        return std::tuple{Field("layer", &ExclusiveLayer::Layer), Field("with", &ExclusiveLayer::With)};
    }
};

// Which of the 32 layers collide, as data: every pair collides except those listed as ignored and those
// that an exclusive layer leaves out. The JSON form is
// {"ignored": [{"a": 6, "b": 13}, ...], "exclusive": [{"layer": 11, "with": [10]}, ...]}.
struct LayerCollisionMatrix {
    std::vector<IgnoredLayerPair> Ignored;
    std::vector<ExclusiveLayer> Exclusive;
    static constexpr auto Fields() {
        return std::tuple{Field("ignored", &LayerCollisionMatrix::Ignored),
                          Field("exclusive", &LayerCollisionMatrix::Exclusive)};
    }
};

}  // namespace Engine
