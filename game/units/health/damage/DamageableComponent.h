#pragma once

#include <memory>

#include "framework/model/BaseComponent.h"
#include "game/units/health/damage/IDamageable.h"

namespace Game::Scripts {

class HealthComponent;

// Lowers its model's health by the amount of each damage it takes while the model still has health.
class DamageableComponent : public GeneralTools::Model::BaseComponent, public IDamageable {
public:
    DamageableComponent(GeneralTools::Model::BaseModel* model, std::shared_ptr<HealthComponent> health);

    void TakeDamage(const IDamageData& damageData) override;

private:
    const std::shared_ptr<HealthComponent> _health;
};

}  // namespace Game::Scripts
