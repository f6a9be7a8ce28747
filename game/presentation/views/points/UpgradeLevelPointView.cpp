/*
 * Completes the upgrade station with confetti and haptics, and swaps its zones on activation.
 */
#include "game/presentation/views/points/UpgradeLevelPointView.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/BasePointModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UpgradeLevelPointView)

namespace Game::Scripts {

void UpgradeLevelPointView::Init() {
    BasePointView::Init();
}

void UpgradeLevelPointView::CompleteBuild() {
    ExecuteEvent(AnimationEventType::Confetti);
    BasePointView::CompleteBuild();
}

void UpgradeLevelPointView::Activate() {
    // Each zone is optional; a missing one is skipped and the build still completes.
    if (Engine::SceneObject* zone = _deactivateZone.Get()) {
        zone->SetActive(false);
    }
    if (Engine::SceneObject* zone = _openZone.Get()) {
        zone->SetActive(true);
    }
    // Runs after the swap, so the effects play with the new zone showing.
    CompleteBuild();
}

}  // namespace Game::Scripts
