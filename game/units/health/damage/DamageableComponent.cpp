/*
 * Passes the amount of a damage on to the shared health component.
 */
#include "game/units/health/damage/DamageableComponent.h"

#include "game/core/combat/HealthComponent.h"
#include "game/units/health/damage/IDamageData.h"

namespace Game::Scripts {

DamageableComponent::DamageableComponent(GeneralTools::Model::BaseModel* model,
                                         std::shared_ptr<HealthComponent> health)
    : BaseComponent(model), _health(std::move(health)) {}

void DamageableComponent::TakeDamage(const IDamageData& damageData) {
    // Once health is down to zero, further hits no longer reach ReduceHealth; without a health
    // component a hit does nothing.
    if (_health && _health->CurrentHealth() > 0) {
        _health->ReduceHealth(damageData.Amount());
    }
}

}  // namespace Game::Scripts
