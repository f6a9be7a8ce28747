/*
 * Plays the gates' clip and records them as opened; the flag is set even when no animation is
 * assigned.
 */
#include "game/presentation/views/EnemiesGates.h"

#include "engine/anim/Animation.h"
#include "engine/core/TypeRegistry.h"

namespace Game::Scripts {

void EnemiesGates::Open() {
    _opened = true;
    if (auto* animation = _animation.Get()) {
        animation->Play();
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::EnemiesGates)
