/*
 * Switches between two exclusive faces, an icon and a text, by activating one and deactivating the
 * other. Both setters write both sides, so they can be called in any order.
 */
#include "game/presentation/markers/ResourceBubble.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/markers/ItemSprite.h"

namespace Game::Scripts {

void ResourceBubble::SetResourceType(CollectableItemType type) {
    _full = false;
    if (Engine::UiImage* icon = _icon.Get()) {
        // Set before activation, so the icon appears with the new sprite already in place.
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
