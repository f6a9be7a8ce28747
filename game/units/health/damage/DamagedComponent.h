/*
 * Holds one shared, read-only damage and deals it to whichever target is passed in.
 */
#pragma once

#include <memory>

#include "framework/model/BaseComponent.h"
#include "game/units/health/damage/IDamaged.h"

namespace Game::Scripts {

class IDamageData;

// Deals a stored damage to the targets it is given.
class DamagedComponent : public GeneralTools::Model::BaseComponent, public IDamaged {
public:
    explicit DamagedComponent(GeneralTools::Model::BaseModel* model) : BaseComponent(model) {}

    const std::shared_ptr<const IDamageData>& DamageData() const { return _damageData; }
    // Replaces the damage for later hits; after a null, BringDamage does nothing until new data is
    // set.
    void SetDamageData(std::shared_ptr<const IDamageData> data) { _damageData = std::move(data); }

    void BringDamage(IDamageable* target) override;

private:
    std::shared_ptr<const IDamageData> _damageData;
};

}  // namespace Game::Scripts
