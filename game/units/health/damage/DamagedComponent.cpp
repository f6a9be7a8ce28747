/*
 * Hands the stored damage to a target; without a target or stored damage nothing happens.
 */
#include "game/units/health/damage/DamagedComponent.h"

#include "game/units/health/damage/IDamageData.h"
#include "game/units/health/damage/IDamageable.h"

namespace Game::Scripts {

void DamagedComponent::BringDamage(IDamageable* target) {
    if (target != nullptr && _damageData) {
        target->TakeDamage(*_damageData);
    }
}

}  // namespace Game::Scripts
