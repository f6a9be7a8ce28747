/*
 * Build effect, completion and teardown shared by the station views. Growth and turn run as tweens
 * tied to the body's transform, and that tie lets Clear stop them together with the completion
 * callback that holds this view.
 */
#include "game/presentation/views/restaurant/RestaurantPointView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

namespace {

constexpr float GROW_SECONDS = 0.5f;

}  // namespace

void RestaurantPointView::CompleteBuild() {
    ExecuteEvent(AnimationEventType::Confetti);
    BasePointView::CompleteBuild();
}

void RestaurantPointView::Clear() {
    if (Engine::SceneObject* body = Body()) {
        Engine::Tweens::Kill(body->GetTransform());
    }
    // The storage is only borrowed: the pointer is dropped and nothing is deleted.
    _storage = nullptr;
    BasePointView::Clear();
}

void RestaurantPointView::GrowAndTurn() {
    Engine::SceneObject* body = Body();
    // Without a body there is nothing to tween, so the build completes here instead of never.
    if (body == nullptr) {
        CompleteBuild();
        return;
    }
    body->SetActive(true);
    Engine::Transform* transform = body->GetTransform();
    transform->SetLocalScale(glm::vec3(0.0f));
    Engine::Tweens::Scale(transform, 1.0f, GROW_SECONDS).SetEase(Engine::Ease::Linear).SetTarget(transform);
    // A full turn ends at the facing it began with: a yaw of 90 goes to 450. FastBeyond360 keeps
    // the whole sweep, where a shortest-way rotation would not move.
    const glm::vec3 turned = transform->LocalEulerAngles() + glm::vec3(0.0f, 360.0f, 0.0f);
    Engine::Tweens::LocalRotate(transform, turned, GROW_SECONDS, Engine::RotateMode::FastBeyond360)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(transform)
        .OnStart([this] { CompleteBuild(); });
}

void RestaurantPointView::PlayState(Engine::Ref<Engine::Animator>& animator, const char* state) {
    if (Engine::Animator* target = animator.Get()) {
        target->Play(state);
    }
}

}  // namespace Game::Scripts
