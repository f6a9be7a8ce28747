/*
 * Registers the turret view and restarts its shot clip.
 */
#include "game/presentation/views/points/TurretPointView.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/BasePointModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::TurretPointView)

namespace Game::Scripts {

void TurretPointView::PlayShootAnimation() {
    if (Engine::Animation* animation = _turretAnimation.Get()) {
        // Rewinding first makes a shot fired during the previous clip start from the beginning.
        animation->Rewind();
        animation->Play();
    }
}

}  // namespace Game::Scripts
