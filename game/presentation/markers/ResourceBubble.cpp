#include "game/presentation/markers/ResourceBubble.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/markers/ItemSprite.h"

namespace Game::Scripts {

namespace {

constexpr float BOB_HEIGHT = 0.055f;
constexpr float BOB_SECONDS = 0.5f;

}  // namespace

void ResourceBubble::OnEnable() {
    _bobDue = true;
}

void ResourceBubble::Update() {
    if (!_bobDue) {
        return;
    }
    _bobDue = false;
    Engine::Transform* transform = GetTransform();
    Engine::Tweens::Kill(transform);
    _restingY = transform->LocalPosition().y;
    _bobbing = true;
    Engine::Tweens::LocalMoveY(transform, _restingY + BOB_HEIGHT, BOB_SECONDS)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetTarget(transform);
}

void ResourceBubble::OnDisable() {
    _bobDue = false;
    StopBob();
}

void ResourceBubble::StopBob() {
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

void ResourceBubble::OnDestroy() {
    Engine::Tweens::Kill(GetTransform());
}

void ResourceBubble::SetResourceType(CollectableItemType type) {
    _full = false;
    if (Engine::UiImage* icon = _icon.Get()) {
        icon->SetSprite(ItemSprite(type));
        icon->Owner()->SetActive(true);
    }
    if (Engine::RichText* text = _fullText.Get()) {
        text->Owner()->SetActive(false);
    }
}

void ResourceBubble::SetFull() {
    _full = true;
    if (Engine::UiImage* icon = _icon.Get()) {
        icon->Owner()->SetActive(false);
    }
    if (Engine::RichText* text = _fullText.Get()) {
        text->Owner()->SetActive(true);
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ResourceBubble)
