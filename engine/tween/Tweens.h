#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <type_traits>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/MotionActions.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAction.h"

namespace Engine {

class Transform;

// How a rotation tween from Euler angles turns.
enum class RotateMode {
    // The shortest way to the end rotation.
    Fast = 0,
    // Each angle runs through every value in between: 0 to 720 about y turns twice.
    FastBeyond360 = 1,
};
FRONTIER_ENUM(RotateMode, {RotateMode::Fast, "Fast"}, {RotateMode::FastBeyond360, "FastBeyond360"})

// The tween library: makes tweens and runs their clocks. Every tween starts on the next update of its
// clock (the Normal clock unless SetUpdate says otherwise), eases by DEFAULT_EASE, plays once, and goes away
// when it completes. Transform tweens target their transform (for Kill and Complete by target) and stop
// themselves when it is destroyed. Durations in seconds, angles in degrees. Main thread only.
class Tweens {
public:
    // A value read through getter and written through setter each update: float, int, glm vectors,
    // colours (a type with a static Lerp) or any type with + - and * float.
    template <class T, class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, const T& end, float duration) {
        return Create(std::make_unique<ValueAction<T>>([getter]() -> T { return getter(); },
                                                       [setter](const T& value) { setter(value); }, end),
                      duration);
    }

    // The alpha channel (member a) of a colour read and written through getter and setter.
    template <class Getter, class Setter>
    static Tween Fade(Getter getter, Setter setter, float endAlpha, float duration) {
        using ColorType = std::decay_t<std::invoke_result_t<Getter>>;
        return To<float>([getter] { return static_cast<float>(getter().a); },
                         [getter, setter](float alpha) {
                             ColorType color = getter();
                             color.a = alpha;
                             setter(color);
                         },
                         endAlpha, duration);
    }

    // Position in world or local space; MoveY and LocalMoveY change the height only.
    static Tween Move(Transform* transform, const glm::vec3& end, float duration);
    static Tween LocalMove(Transform* transform, const glm::vec3& end, float duration);
    static Tween MoveY(Transform* transform, float endY, float duration);
    static Tween LocalMoveY(Transform* transform, float endY, float duration);

    static Tween Scale(Transform* transform, const glm::vec3& end, float duration);
    static Tween Scale(Transform* transform, float end, float duration);

    // Rotation to Euler angles, in world or local space.
    static Tween Rotate(Transform* transform, const glm::vec3& endDegrees, float duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* transform, const glm::vec3& endDegrees, float duration,
                             RotateMode mode = RotateMode::Fast);
    static Tween RotateQuaternion(Transform* transform, const glm::quat& end, float duration);
    static Tween LocalRotateQuaternion(Transform* transform, const glm::quat& end, float duration);

    // Moves to end in numJumps hops of height power (world units).
    static Tween Jump(Transform* transform, const glm::vec3& end, float power, int numJumps, float duration);
    static Tween LocalJump(Transform* transform, const glm::vec3& end, float power, int numJumps,
                           float duration);

    // Punches of the local position, local scale and local Euler angles (see PunchAction).
    static Tween PunchPosition(Transform* transform, const glm::vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(Transform* transform, const glm::vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchRotation(Transform* transform, const glm::vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween Punch(Vector3Getter getter, Vector3Setter setter, const glm::vec3& punch, float duration,
                       int vibrato = 10, float elasticity = 1.0f);

    // Shakes of the local position, local scale and local Euler angles (see ShakeAction).
    static Tween ShakePosition(Transform* transform, float duration, const glm::vec3& strength,
                               int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                               bool fadeOut = true);
    static Tween ShakeScale(Transform* transform, float duration, const glm::vec3& strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(Transform* transform, float duration, const glm::vec3& strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween Shake(Vector3Getter getter, Vector3Setter setter, float duration, const glm::vec3& strength,
                       int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                       bool fadeOut = true);

    // An empty sequence to fill with Append, Join, Insert and callbacks.
    static Sequence CreateSequence();

    // A tween driven by an action of one's own.
    static Tween Create(std::unique_ptr<ITweenAction> action, float duration);

    // Kills (or completes, then kills) every tween whose target is the given id; returns how many.
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target);
    // Tweens that are running or waiting, not counting those inside sequences.
    static int ActiveCount();

    // Advances the Manual clock; the game's frame loop calls it once per frame with the scaled and the
    // real frame time (tweens on the Manual clock that ignore the time scale take the real one).
    static void ManualUpdate(float deltaTime, float unscaledDeltaTime);
    static void ManualUpdate(float deltaTime) { ManualUpdate(deltaTime, deltaTime); }

    // Drops every tween without callbacks and reseeds the shakes' random draws; for tests.
    static void Reset();
};

}  // namespace Engine
