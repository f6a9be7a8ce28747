/*
 * Builds tweens for common transform motions and forwards kill, complete and manual-clock calls to
 * the single TweenPool. Each factory wraps a getter and a setter in an action, and Create hands
 * that action to the pool, which owns it and returns a handle. The transform factories then pass
 * the handle through Bind, so the target is set before the caller sees the tween. The closures
 * hold raw Transform pointers and dereference them without a check, so the transform must be
 * non-null and still exist whenever one runs. No tween state is kept here.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenPool.h"

namespace Engine {
namespace {

// A transform tween targets its transform and stops once it is destroyed.
Tween Bind(Tween tween, Transform* transform) {
    // Tween is a handle that names a pool slot, so setting the target through this by-value copy
    // changes the pooled tween itself. Kill and Complete by target need this same Transform
    // pointer to find it.
    tween.SetTarget(transform);
    return tween;
}

// Common path for motions that drive a whole vector. The setter replaces all three components, so
// two such tweens running on the same property overwrite each other, and the one written last in a
// frame wins.
Tween Vector(Transform* transform, Vector3Getter getter, Vector3Setter setter, const glm::vec3& end,
             float duration) {
    return Bind(
        Tweens::Create(std::make_unique<ValueAction<glm::vec3>>(std::move(getter), std::move(setter), end),
                       duration),
        transform);
}

Tween Angles(Transform* transform, bool local, const glm::vec3& endDegrees, float duration, RotateMode mode) {
    // Here the three angles are interpolated as plain numbers, so the size of the end angle
    // counts: from 0 to 720 passes through 360 and makes two full turns.
    if (mode == RotateMode::FastBeyond360) {
        if (local) {
            return Vector(
                transform, [transform] { return transform->LocalEulerAngles(); },
                [transform](const glm::vec3& v) { transform->SetLocalEulerAngles(v); }, endDegrees, duration);
        }
        return Vector(
            transform, [transform] { return transform->EulerAngles(); },
            [transform](const glm::vec3& v) { transform->SetEulerAngles(v); }, endDegrees, duration);
    }
    // A quaternion keeps only the final orientation, so whole turns drop out: 370 degrees about y
    // ends the same as 10, and going from 0 to 720 leaves nothing to turn.
    const glm::quat end = QuaternionFromEuler(endDegrees);
    return local ? Tweens::LocalRotateQuaternion(transform, end, duration)
                 : Tweens::RotateQuaternion(transform, end, duration);
}

// The local-space accessors below are shared by the move, scale, jump, punch and shake factories.
// They capture the pointer by value because the closure outlives this call; a reference to the
// parameter would dangle.
Vector3Getter LocalPosition(Transform* t) {
    return [t] { return t->LocalPosition(); };
}
Vector3Setter SetLocalPosition(Transform* t) {
    return [t](const glm::vec3& v) { t->SetLocalPosition(v); };
}
Vector3Getter LocalScale(Transform* t) {
    return [t] { return t->LocalScale(); };
}
Vector3Setter SetLocalScale(Transform* t) {
    return [t](const glm::vec3& v) { t->SetLocalScale(v); };
}
// Only the punch and shake rotations use this Euler pair, since those actions work on a vec3
// offset and not on a quaternion.
Vector3Getter LocalAngles(Transform* t) {
    return [t] { return t->LocalEulerAngles(); };
}
Vector3Setter SetLocalAngles(Transform* t) {
    return [t](const glm::vec3& v) { t->SetLocalEulerAngles(v); };
}

}  // namespace

// Every tween made in this file passes through here, whichever factory built it. Ownership of the
// action moves to the pool, so the caller's pointer is empty afterwards.
Tween Tweens::Create(std::unique_ptr<ITweenAction> action, float duration) {
    return TweenPool::Instance().Create(std::move(action), duration);
}

Sequence Tweens::CreateSequence() {
    return TweenPool::Instance().CreateSequence();
}

Tween Tweens::Move(Transform* transform, const glm::vec3& end, float duration) {
    return Vector(
        transform, [transform] { return transform->Position(); },
        [transform](const glm::vec3& v) { transform->SetPosition(v); }, end, duration);
}

Tween Tweens::LocalMove(Transform* transform, const glm::vec3& end, float duration) {
    return Vector(transform, LocalPosition(transform), SetLocalPosition(transform), end, duration);
}

Tween Tweens::MoveY(Transform* transform, float endY, float duration) {
    return Bind(To<float>([transform] { return transform->Position().y; },
                          [transform](float y) {
                              // The position is read afresh on each write and only y is replaced,
                              // so x and z changes made by other code during the tween survive. If
                              // something moves x from 1 to 3 meanwhile, the next write keeps 3.
                              glm::vec3 position = transform->Position();
                              position.y = y;
                              transform->SetPosition(position);
                          },
                          endY, duration),
                transform);
}

Tween Tweens::LocalMoveY(Transform* transform, float endY, float duration) {
    return Bind(To<float>([transform] { return transform->LocalPosition().y; },
                          [transform](float y) {
                              // Same read-modify-write as MoveY, but y is measured in the parent's
                              // space.
                              glm::vec3 position = transform->LocalPosition();
                              position.y = y;
                              transform->SetLocalPosition(position);
                          },
                          endY, duration),
                transform);
}

Tween Tweens::Scale(Transform* transform, const glm::vec3& end, float duration) {
    return Vector(transform, LocalScale(transform), SetLocalScale(transform), end, duration);
}

// The number is an end value for all three axes, not a factor: a scale of (1, 2, 1) tweened to 2
// ends at (2, 2, 2), so the proportions are not kept.
Tween Tweens::Scale(Transform* transform, float end, float duration) {
    return Scale(transform, glm::vec3(end), duration);
}

Tween Tweens::Rotate(Transform* transform, const glm::vec3& endDegrees, float duration, RotateMode mode) {
    return Angles(transform, false, endDegrees, duration, mode);
}

Tween Tweens::LocalRotate(Transform* transform, const glm::vec3& endDegrees, float duration,
                          RotateMode mode) {
    return Angles(transform, true, endDegrees, duration, mode);
}

// Takes the end orientation directly; Rotate in Fast mode also ends up here after converting its
// Euler angles.
Tween Tweens::RotateQuaternion(Transform* transform, const glm::quat& end, float duration) {
    return Bind(Create(std::make_unique<QuaternionAction>(
                           [transform] { return transform->Rotation(); },
                           [transform](const glm::quat& q) { transform->SetRotation(q); }, end),
                       duration),
                transform);
}

Tween Tweens::LocalRotateQuaternion(Transform* transform, const glm::quat& end, float duration) {
    return Bind(Create(std::make_unique<QuaternionAction>(
                           [transform] { return transform->LocalRotation(); },
                           [transform](const glm::quat& q) { transform->SetLocalRotation(q); }, end),
                       duration),
                transform);
}

Tween Tweens::Jump(Transform* transform, const glm::vec3& end, float power, int numJumps, float duration) {
    return Bind(
        Create(std::make_unique<JumpAction>([transform] { return transform->Position(); },
                                            [transform](const glm::vec3& v) { transform->SetPosition(v); },
                                            end, power, numJumps),
               duration),
        transform);
}

Tween Tweens::LocalJump(Transform* transform, const glm::vec3& end, float power, int numJumps,
                        float duration) {
    return Bind(Create(std::make_unique<JumpAction>(LocalPosition(transform), SetLocalPosition(transform),
                                                    end, power, numJumps),
                       duration),
                transform);
}

// No target is bound here, because the getter and setter may belong to anything. A caller who
// wants to kill the tween by target must set one on the returned handle, as the transform versions
// do through Bind.
Tween Tweens::Punch(Vector3Getter getter, Vector3Setter setter, const glm::vec3& punch, float duration,
                    int vibrato, float elasticity) {
    return Create(
        std::make_unique<PunchAction>(std::move(getter), std::move(setter), punch, vibrato, elasticity),
        duration);
}

Tween Tweens::PunchPosition(Transform* transform, const glm::vec3& punch, float duration, int vibrato,
                            float elasticity) {
    return Bind(
        Punch(LocalPosition(transform), SetLocalPosition(transform), punch, duration, vibrato, elasticity),
        transform);
}

Tween Tweens::PunchScale(Transform* transform, const glm::vec3& punch, float duration, int vibrato,
                         float elasticity) {
    return Bind(Punch(LocalScale(transform), SetLocalScale(transform), punch, duration, vibrato, elasticity),
                transform);
}

Tween Tweens::PunchRotation(Transform* transform, const glm::vec3& punch, float duration, int vibrato,
                            float elasticity) {
    return Bind(
        Punch(LocalAngles(transform), SetLocalAngles(transform), punch, duration, vibrato, elasticity),
        transform);
}

Tween Tweens::Shake(Vector3Getter getter, Vector3Setter setter, float duration, const glm::vec3& strength,
                    int vibrato, float randomness, bool snapping, bool fadeOut) {
    // The fields are filled by position, so this order must match the declaration of Settings;
    // swapping the two bools would still compile. The duration is passed both here and to Create,
    // and the two must agree.
    const ShakeAction::Settings settings{duration, strength, vibrato, randomness, snapping, fadeOut};
    // All shakes draw from the pool's one generator, so the values a shake gets depend on the
    // draws made before it. Reset reseeds it, which makes a run repeatable in tests.
    return Create(std::make_unique<ShakeAction>(std::move(getter), std::move(setter), settings,
                                                TweenPool::Instance().Random()),
                  duration);
}

Tween Tweens::ShakePosition(Transform* transform, float duration, const glm::vec3& strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
    return Bind(Shake(LocalPosition(transform), SetLocalPosition(transform), duration, strength, vibrato,
                      randomness, snapping, fadeOut),
                transform);
}

Tween Tweens::ShakeScale(Transform* transform, float duration, const glm::vec3& strength, int vibrato,
                         float randomness, bool fadeOut) {
    // Snapping is fixed to false, as it is for rotation; only ShakePosition and the general Shake
    // expose it.
    return Bind(Shake(LocalScale(transform), SetLocalScale(transform), duration, strength, vibrato,
                      randomness, false, fadeOut),
                transform);
}

Tween Tweens::ShakeRotation(Transform* transform, float duration, const glm::vec3& strength, int vibrato,
                            float randomness, bool fadeOut) {
    return Bind(Shake(LocalAngles(transform), SetLocalAngles(transform), duration, strength, vibrato,
                      randomness, false, fadeOut),
                transform);
}

int Tweens::Kill(const void* target, bool complete) {
    return TweenPool::Instance().KillTarget(target, complete);
}

int Tweens::Complete(const void* target) {
    return TweenPool::Instance().CompleteTarget(target);
}

int Tweens::ActiveCount() {
    return TweenPool::Instance().ActiveCount();
}

// Passes UpdateType::Manual, so tweens on the other clocks do not advance through this call.
void Tweens::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
    TweenPool::Instance().Update(UpdateType::Manual, deltaTime, unscaledDeltaTime);
}

void Tweens::Reset() {
    TweenPool::Instance().Reset();
}

}  // namespace Engine
