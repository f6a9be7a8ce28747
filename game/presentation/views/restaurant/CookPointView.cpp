/*
 * Registers the kitchen's view and maps unit animation types to its two animator states.
 */
#include "game/presentation/views/restaurant/CookPointView.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

void CookPointView::PlayAnimation(UnitAnimationType type) {
    // Any type other than Cooking falls back to "Idle".
    PlayState(_animationController, type == UnitAnimationType::Cooking ? "Cooking" : "Idle");
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::CookPointView)
