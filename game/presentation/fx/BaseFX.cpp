/*
 * Restarts an effect's particle systems whenever its component is enabled, which makes pooled
 * effects reusable.
 */
#include "game/presentation/fx/BaseFX.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace Game::Scripts {

void BaseFX::Play() {
    for (auto* particles : Owner()->GetComponentsInChildren<Engine::ParticleSystem>()) {
        // Clearing first removes particles left from the previous use.
        particles->Clear();
        particles->Play();
    }
}

void BaseFX::OnEnable() {
    Play();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::BaseFX)
