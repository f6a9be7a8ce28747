/*
 * Writes an item's icon and count into its two widgets, skipping one that is not set.
 */
#include "game/presentation/markers/BubbleElement.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/presentation/markers/ItemSprite.h"

namespace Game::Scripts {

void BubbleElement::SetResourceType(CollectableItemType type) {
    if (Engine::UiImage* icon = _icon.Get()) {
        icon->SetSprite(ItemSprite(type));
    }
}

void BubbleElement::SetCount(int count) {
    // Stored even without a label, so Count() does not depend on what is drawn.
    _shownCount = count;
    if (Engine::RichText* label = _count.Get()) {
        label->SetText(std::to_string(count));
    }
}

void BubbleElement::HideCount() {
    if (Engine::RichText* label = _count.Get()) {
        // _shownCount stays, so Count() still gives the last number.
        label->SetText("");
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::BubbleElement)
