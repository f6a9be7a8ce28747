#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

class AnimationCurve;

// Which clock advances a tween.
enum class UpdateType {
    // Scaled frame time, advanced by the engine each frame: stops while the time scale is 0.
    Normal = 0,
    // Real frame time, advanced by the engine each frame whatever the time scale (window animations).
    Independent = 1,
    // Advanced only by Tweens::ManualUpdate, which the game's frame loop calls itself.
    Manual = 2,
};
FRONTIER_ENUM(UpdateType, {UpdateType::Normal, "Normal"}, {UpdateType::Independent, "Independent"},
              {UpdateType::Manual, "Manual"})

// How a looping tween starts its next loop: from the start again, or back the way it came.
enum class LoopType { Restart = 0, Yoyo = 1 };
FRONTIER_ENUM(LoopType, {LoopType::Restart, "Restart"}, {LoopType::Yoyo, "Yoyo"})

// A handle to a running tween. It is a plain value (index and generation): once its tween is killed or
// has completed, the handle reads as invalid and every call on it does nothing, so game code may keep
// handles to tweens that ended long ago. Setters return the handle so that calls chain:
//   Tweens::Scale(transform, 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
// Timing setters (delay, loops, ease, relative) take effect only before the tween starts, on its first
// update after creation; callbacks may be set at any time.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    // Still running (or waiting in its delay): not killed and not completed.
    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    // Whether its delay has passed and it has read its start values.
    bool IsStarted() const;
    // Seconds of one loop, without the delay; 0 for an invalid handle.
    float Duration() const;
    // Seconds that passed on this tween's clock since it was created, the delay included.
    float Elapsed() const;

    Tween& SetEase(Ease ease);
    // Eases by a keyframed curve over time 0 to 1 (its value 0 is the start, 1 the end).
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // loops: how many times it plays; -1 repeats until killed.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value read when the tween starts.
    Tween& SetRelative(bool relative = true);
    // ignoreTimeScale: on the Normal and Manual clocks, advance by real instead of scaled time.
    Tween& SetUpdate(UpdateType type, bool ignoreTimeScale = false);
    // Speed factor of this tween's clock (1 by default).
    Tween& SetTimeScale(float scale);
    // An id for Tweens::Kill and Tweens::Complete; any address (a transform, a component, a model).
    Tween& SetTarget(const void* id);
    // The same for a scene object or component, and the tween stops itself (without completing) once the
    // object is destroyed. The id is the pointer as given, so Kill(pointer) finds it.
    template <class T>
    requires std::is_base_of_v<Object, T> Tween& SetTarget(const T* object) {
        return SetLinkedTarget(object, object);
    }

    // Called once, when the delay has passed and before the first change.
    Tween& OnStart(Callback callback);
    // Called after every change.
    Tween& OnUpdate(Callback callback);
    // Called once when the last loop ends (or on Complete).
    Tween& OnComplete(Callback callback);
    // Called when the tween goes away: after completing, or when killed.
    Tween& OnKill(Callback callback);

    // Stops the tween where it is; with complete, jumps to the end first (running OnComplete).
    void Kill(bool complete = false);
    // Jumps to the end (the end of the current loop for an endless one), runs OnComplete, then kills.
    void Complete();

    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    friend class TweenPool;
    Tween& SetLinkedTarget(const Object* object, const void* id);
    Tween(uint32_t index, uint32_t generation) : _index(index), _generation(generation) {}

    uint32_t _index = 0;
    // 0 never names a live tween, so a default handle is invalid.
    uint32_t _generation = 0;
};

}  // namespace Engine
