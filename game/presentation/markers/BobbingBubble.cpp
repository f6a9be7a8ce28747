/*
 * Runs an endless up-and-down tween on the local height, steered by two flags. OnEnable only
 * requests a start, the next Update records the resting height and starts the tween, and OnDisable
 * drops the request and restores that height.
 */
#include "game/presentation/markers/BobbingBubble.h"

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts {

namespace {

constexpr float BOB_HEIGHT = 0.055f;
constexpr float BOB_SECONDS = 0.5f;

}  // namespace

void BobbingBubble::OnEnable() {
    _bobDue = true;
}

void BobbingBubble::Update() {
    if (!_bobDue) {
        return;
    }
    _bobDue = false;
    Engine::Transform* transform = GetTransform();
    Engine::Tweens::Kill(transform);
    // Read after the kill and before the new tween moves it, as StopBob puts this height back.
    _restingY = transform->LocalPosition().y;
    _bobbing = true;
    Engine::Tweens::LocalMoveY(transform, _restingY + BOB_HEIGHT, BOB_SECONDS)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetTarget(transform);
}

void BobbingBubble::OnDisable() {
    _bobDue = false;
    StopBob();
}

void BobbingBubble::StopBob() {
    // With no bob started, _restingY may be stale, so the position is left alone.
    if (!_bobbing) {
        return;
    }
    _bobbing = false;
    Engine::Transform* transform = GetTransform();
    Engine::Tweens::Kill(transform);
    glm::vec3 resting = transform->LocalPosition();
    resting.y = _restingY;
    transform->SetLocalPosition(resting);
}

void BobbingBubble::OnDestroy() {
    Engine::Tweens::Kill(GetTransform());
}

}  // namespace Game::Scripts
