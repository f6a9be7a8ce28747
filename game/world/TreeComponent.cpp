/*
 * Gives a wood source its tweens: an elastic growth that reports the tree as appeared once it
 * completes, and a rotation shake for hits.
 */
#include "game/world/TreeComponent.h"

#include "engine/tween/Tweens.h"
#include "game/world/InteractableObjectModel.h"

namespace Game::Scripts {

TreeComponent::TreeComponent(InteractableObjectModel* model, const InteractableObjectData& data)
    : MinedSourceComponent(model, data, GameParamType::Wood, CollectableItemType::Wood, {8.0f, 0.0f, 8.0f}) {}

Engine::Tween TreeComponent::PlayAppearing(Engine::Transform& transform) {
    // Set before the tween is made, so that the growth starts from zero and not from the scale the
    // transform came with.
    transform.SetLocalScale(glm::vec3(0.0f));
    return Engine::Tweens::Scale(&transform, 1.0f, 1.0f).SetEase(Engine::Ease::OutElastic).OnComplete([this] {
        OnAppeared();
    });
}

Engine::Tween TreeComponent::PlayHitFeedback(Engine::Transform& transform) {
    return Engine::Tweens::ShakeRotation(&transform, HIT_FEEDBACK_TIME, _hitStrength, 1, 90.0f, true)
        .SetEase(Engine::Ease::OutElastic);
}

}  // namespace Game::Scripts
