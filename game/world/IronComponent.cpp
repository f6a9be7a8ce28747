#include "game/world/IronComponent.h"

#include "engine/tween/Tweens.h"
#include "game/world/InteractableObjectModel.h"

namespace Game::Scripts {

namespace {
constexpr float APPEAR_JUMP_POWER = 0.4f;
constexpr float APPEAR_TIME = 0.5f;
const glm::vec3 HIT_PUNCH(0.03f, 0.03f, 0.03f);
}  // namespace

IronComponent::IronComponent(InteractableObjectModel* model, const InteractableObjectData& data)
    : MinedSourceComponent(model, data, GameParamType::Iron, CollectableItemType::Iron, {3.0f, 3.0f, 3.0f}) {}

Engine::Tween IronComponent::PlayAppearing() {
    Engine::Transform* transform = _transform.Get();
    if (transform == nullptr) {
        OnAppeared();
        return {};
    }
    return Engine::Tweens::Jump(transform, transform->Position(), APPEAR_JUMP_POWER, 1, APPEAR_TIME)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([this] { OnAppeared(); });
}

Engine::Tween IronComponent::PlayHitFeedback() {
    Engine::Transform* transform = _transform.Get();
    if (transform == nullptr) {
        return {};
    }
    return Engine::Tweens::PunchScale(transform, HIT_PUNCH, HIT_FEEDBACK_TIME, 1, 1.0f);
}

}  // namespace Game::Scripts
