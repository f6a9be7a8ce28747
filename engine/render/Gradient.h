#pragma once

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/render/Color.h"

namespace Engine {

// A colour key of a gradient: the colour at a time between 0 and 1.
struct GradientColorKey {
    Color color;
    float time = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(GradientColorKey, color), FRONTIER_FIELD(GradientColorKey, time)};
    }
};

// Colours over 0 to 1, blended linearly between keys (kept in time order); before the first key the first
// colour, after the last the last. Without keys: white.
struct Gradient {
    std::vector<GradientColorKey> colorKeys;

    Color Evaluate(float t) const {
        if (colorKeys.empty()) {
            return Color::White();
        }
        std::vector<GradientColorKey> keys = colorKeys;
        std::stable_sort(keys.begin(), keys.end(), [](const GradientColorKey& a, const GradientColorKey& b) {
            return a.time < b.time;
        });
        if (t <= keys.front().time) {
            return keys.front().color;
        }
        for (size_t i = 1; i < keys.size(); ++i) {
            if (t <= keys[i].time) {
                const float span = keys[i].time - keys[i - 1].time;
                const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
                return Color::Lerp(keys[i - 1].color, keys[i].color, f);
            }
        }
        return keys.back().color;
    }

    static constexpr auto Fields() { return std::tuple{FRONTIER_FIELD(Gradient, colorKeys)}; }
};

}  // namespace Engine
