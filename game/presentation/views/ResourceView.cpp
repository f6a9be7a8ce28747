/*
 * Flies a pooled item in two stages: a tween carries it to the jump point, then Update moves it
 * towards its target frame by frame. The _follow flag separates the stages and is raised only when
 * the tween completes. Both ways of ending the chase, reaching the target or losing it, go through
 * Arrive, which calls back and parks the item.
 */
#include "game/presentation/views/ResourceView.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/pooling/Pool.h"
#include "framework/tools/Random.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ResourceView)

namespace Game::Scripts {

using GeneralTools::Tools::Random;

void ResourceView::Follow(Engine::Transform* target, const glm::vec3& jumpPoint, float time, float speed,
                          Callback callback) {
    _followTarget = target;
    _moveSpeed = speed;
    _callback = std::move(callback);
    // Keeps Update from moving the item while the jump tween owns its position.
    _follow = false;
    Engine::Transform* transform = GetTransform();
    const glm::vec3 spin(Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f),
                         Random::Range(0.0f, 360.0f));
    // The jump and the spin run side by side for the same time. The sequence is tagged with this
    // item so that OnDisable can kill it; otherwise a late completion could raise _follow on a
    // parked item.
    Engine::Tweens::CreateSequence()
        .Append(Engine::Tweens::Jump(transform, jumpPoint, 0.3f, 1, time).SetEase(Engine::Ease::Linear))
        .Join(Engine::Tweens::Rotate(transform, spin, time, Engine::RotateMode::FastBeyond360)
                  .SetEase(Engine::Ease::Linear))
        .OnComplete([this] { _follow = true; })
        .SetTarget(this);
}

void ResourceView::Update() {
    if (!_follow) {
        return;
    }
    Engine::Transform* target = _followTarget.Get();
    if (target == nullptr) {
        // The target went away (or there was none): the item lands where it is. A paid-in take is still
        // credited; its zone guards the callback, so a zone that is gone changes nothing.
        Arrive();
        return;
    }
    Engine::Transform* transform = GetTransform();
    const glm::vec3 position = transform->Position();
    const glm::vec3 goal = target->Position();
    const glm::vec3 offset = goal - position;
    const float step = _moveSpeed * Engine::Time::DeltaTime();
    const float distance = glm::length(offset);
    // Snapping to the goal within one step prevents overshoot and avoids dividing by a zero
    // distance. At speed 2 and a 0.02 s frame the step is 0.04, so an item 1 unit away ends 0.96
    // away.
    transform->SetPosition(distance <= step ? goal : position + offset / distance * step);
    if (glm::length2(goal - transform->Position()) < ARRIVAL_SQR_DISTANCE) {
        Arrive();
    }
}

void ResourceView::Arrive() {
    _follow = false;
    _followTarget.Reset();
    // Moved to a local so that the function outlives any clearing of _callback while it runs, and
    // a nested Arrive cannot call it again.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) {
        callback();
    }
    Destroy();
}

void ResourceView::OnPickUp() {
    if (_point != nullptr) {
        _point->SetOwner(nullptr);
        _point = nullptr;
    }
}

void ResourceView::Destroy() {
    GeneralTools::Pooling::Pool::PushToPool<ResourceView>(this);
}

void ResourceView::OnDisable() {
    // A parked item keeps nothing of its last flight.
    Engine::Tweens::Kill(this);
    _follow = false;
    _followTarget.Reset();
    _callback = nullptr;
}

}  // namespace Game::Scripts
