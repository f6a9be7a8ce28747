/*
 * Samples keyframed curves and maps a clip's playing time to a time within the clip.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

glm::vec3 TransformCurve::Sample(float time) const {
    if (Keys.empty()) {
        return glm::vec3(0.0f);
    }
    if (time <= Keys.front().Time) {
        return Keys.front().Value;
    }
    if (time >= Keys.back().Time) {
        return Keys.back().Value;
    }
    // The returns above ensure a key on both sides. With keys at 1 s and 3 s, time 1.5 gives f =
    // 0.25.
    const auto next = std::upper_bound(Keys.begin(), Keys.end(), time,
                                       [](float t, const AnimationKey& key) { return t < key.Time; });
    const auto previous = next - 1;
    const float span = next->Time - previous->Time;
    const float f = span > 0.0f ? (time - previous->Time) / span : 1.0f;
    return glm::mix(previous->Value, next->Value, f);
}

void TransformCurve::OnAfterDeserialize() {
    // Sample needs sorted keys; a stable sort keeps keys of equal time in their written order.
    std::stable_sort(Keys.begin(), Keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.Time < b.Time; });
}

float AnimationClip::LocalTime(float playingTime) const {
    if (Length <= 0.0f) {
        return 0.0f;
    }
    if (Loop) {
        // fmod keeps the sign: with length 2, -0.5 becomes 1.5.
        const float wrapped = std::fmod(playingTime, Length);
        return wrapped < 0.0f ? wrapped + Length : wrapped;
    }
    return std::clamp(playingTime, 0.0f, Length);
}

}  // namespace Engine
