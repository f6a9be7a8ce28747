/*
 * Builds keyframed curves and evaluates them. The constructor, OnAfterDeserialize and AddKey keep
 * the keys sorted by time, which the binary searches in AddKey and Evaluate depend on.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    OnAfterDeserialize();
}

void AnimationCurve::OnAfterDeserialize() {
    // The stable sort keeps keys with equal times in their given order.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // From (0, 0) to (2, 1) the slope is 0.5; equal times get slope 0 instead of a division by
    // zero.
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

void AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key.Time,
                                     [](const Keyframe& k, float time) { return k.Time < time; });
    if (at != _keys.end() && at->Time == key.Time) {
        *at = key;
        return;
    }
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    if (time <= _keys.front().Time) {
        return _keys.front().Value;
    }
    if (time >= _keys.back().Time) {
        return _keys.back().Value;
    }
    // Finds the first key after the time. The checks above ensure that it has a key before it.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.Time - a.Time;
    if (span <= 0.0f || std::isinf(a.OutTangent) || std::isinf(b.InTangent)) {
        return a.Value;
    }
    const float s = (time - a.Time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights for the end values and slopes. Slopes are per unit of time, so they are
    // multiplied by the span. For EaseInOut from (0, 0) to (1, 1), time 0.25 gives h01 = 0.15625,
    // which is the result.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}

}  // namespace Engine
