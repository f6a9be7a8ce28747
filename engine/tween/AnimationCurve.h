#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"

namespace Engine {

// One key of a curve: the value at a time, and the slopes (value per unit of time) arriving at and leaving
// the key. An infinite slope holds the previous value up to the next key (a step).
struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{Field("time", &Keyframe::Time), Field("value", &Keyframe::Value),
                          Field("inTangent", &Keyframe::InTangent),
                          Field("outTangent", &Keyframe::OutTangent)};
    }
};

// A keyframed curve, evaluated by cubic Hermite segments between keys sorted by time. Before the first
// key it holds the first value, after the last the last. With no key it is 0 everywhere. Used as an ease
// (time and value from 0 to 1) and for authored timings such as a loading bar.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Flat tangents at both ends: slow start, slow end.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A straight line between the two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    // Inserts the key in time order; a key at the same time replaces the old one.
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }

    static constexpr auto Fields() { return std::tuple{Field("keys", &AnimationCurve::_keys)}; }
    // Keys read from data may come in any order.
    void OnAfterDeserialize();

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
