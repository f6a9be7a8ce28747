#pragma once

#include <glm/glm.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"

namespace Engine {

// One key of a curve: a time in seconds and a value (a position, Euler angles in degrees or a scale).
struct AnimationKey {
    float Time = 0.0f;
    glm::vec3 Value{0.0f};
    static constexpr auto Fields() {
        return std::tuple{Field("t", &AnimationKey::Time), Field("v", &AnimationKey::Value)};
    }
};

// A keyframed property of one transform below the animated object, found by its path of names ("" is the
// animated object itself). Property: "localPosition", "localEulerAngles" or "localScale". Values between
// keys are linear; before the first and after the last key they hold.
struct TransformCurve {
    std::string Path;
    std::string Property = "localPosition";
    std::vector<AnimationKey> Keys;
    static constexpr auto Fields() {
        return std::tuple{Field("path", &TransformCurve::Path), Field("property", &TransformCurve::Property),
                          Field("keys", &TransformCurve::Keys)};
    }
    glm::vec3 Sample(float time) const;
    // Keys may be written in any order.
    void OnAfterDeserialize();
};

// A call made when the clip's time passes Time: the function name handed to the event receivers.
struct AnimationEvent {
    float Time = 0.0f;
    std::string Function;
    static constexpr auto Fields() {
        return std::tuple{Field("time", &AnimationEvent::Time), Field("function", &AnimationEvent::Function)};
    }
};

// A clip: its length in seconds, whether it loops, its curves and its events.
struct AnimationClip {
    std::string Name;
    float Length = 1.0f;
    bool Loop = false;
    std::vector<TransformCurve> Curves;
    std::vector<AnimationEvent> Events;
    static constexpr auto Fields() {
        return std::tuple{Field("name", &AnimationClip::Name), Field("length", &AnimationClip::Length),
                          Field("loop", &AnimationClip::Loop), Field("curves", &AnimationClip::Curves),
                          Field("events", &AnimationClip::Events)};
    }

    // The time within the clip at a playing time: wrapped for loops, held at the end otherwise.
    float LocalTime(float playingTime) const;
    // Calls fire(function) for every event the playing time passes going from `from` to `to` seconds
    // (from excluded unless includeStart), once per loop for looping clips, once in all for the others.
    template <class F>
    void EventsBetween(float from, float to, bool includeStart, F&& fire) const;
};

template <class F>
void AnimationClip::EventsBetween(float from, float to, bool includeStart, F&& fire) const {
    if (Events.empty() || to < from || Length <= 0.0f) {
        return;
    }
    if (!Loop) {
        for (const AnimationEvent& event : Events) {
            const bool after = includeStart ? event.Time >= from : event.Time > from;
            if (after && event.Time <= to && event.Time <= Length) {
                fire(event.Function);
            }
        }
        return;
    }
    const long long first = static_cast<long long>(from / Length);
    const long long last = static_cast<long long>(to / Length);
    for (long long loop = first; loop <= last; ++loop) {
        for (const AnimationEvent& event : Events) {
            // An event at the very end is the same moment as one at the start of the next loop.
            const float local = event.Time >= Length ? 0.0f : std::max(event.Time, 0.0f);
            const float at = static_cast<float>(loop) * Length + local;
            const bool after = includeStart ? at >= from : at > from;
            if (after && at <= to) {
                fire(event.Function);
            }
        }
    }
}

}  // namespace Engine
