#pragma once

#include "game/units/spawners/UnitSpawnerComponent.h"

namespace Game::Scripts {

// Brings an enemy each time its object opens (normally at nightfall). The enemy chooses its own targets by
// the spawner's target kind; it vanishes without reward when the player dies, and the one of an
// every-night spawner leaves at daybreak. Nothing but the next opening brings another.
class NightEnemyComponent : public UnitSpawnerComponent {
public:
    NightEnemyComponent(InteractableObjectModel* model, const InteractableObjectData& data);

    void Start() override;
    void OnDaybreak() override;

private:
    void CreateUnitModel();
    void OnUnitDie(UnitModel& unit) override;
};

}  // namespace Game::Scripts
