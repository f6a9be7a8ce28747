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

void ResourceBubble::Start() {
    Engine::Transform* transform = GetTransform();
    Engine::Tweens::Kill(transform);
    Engine::Tweens::LocalMoveY(transform, transform->LocalPosition().y + BOB_HEIGHT, BOB_SECONDS)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetTarget(transform);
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
