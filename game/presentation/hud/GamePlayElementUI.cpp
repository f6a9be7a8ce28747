/*
 * Records where an element sits and puts it back there. Init must run before the element is
 * lifted, or the overlay itself would be recorded as its parent.
 */
#include "game/presentation/hud/GamePlayElementUI.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Game::Scripts {

void GamePlayElementUI::Init() {
    _parent = Engine::Ref<Engine::Transform>(GetTransform()->Parent());
    _defaultPos = RectTransform()->AnchoredPosition();
}

void GamePlayElementUI::RestorePosition() {
    GetTransform()->SetParent(_parent.Get(), true);
    // Set after the reparenting, because an anchored position is relative to the parent.
    RectTransform()->SetAnchoredPosition(_defaultPos);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::GamePlayElementUI)
