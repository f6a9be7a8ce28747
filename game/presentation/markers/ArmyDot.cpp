/*
 * Hands the slot to a soldier, keeping only a weak reference.
 */
#include "game/presentation/markers/ArmyDot.h"

#include "engine/core/TypeRegistry.h"

namespace Game::Scripts {

void ArmyDot::SetMob(const std::shared_ptr<MobModel>& mob) {
    _mob = mob;
    // Whoever was awaited is dropped, even if it is not mob.
    _awaitMob.reset();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ArmyDot)
