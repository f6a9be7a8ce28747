#pragma once

#include "engine/physics/Collider.h"
#include "framework/events/Event.h"
#include "game/units/spawners/UnitSpawnerComponent.h"

namespace Game::Scripts {

// Keeps one enemy at its spot that goes for the player; a killed one comes back after the cooldown, and
// one that outlives the player vanishes without reward and comes back the same way.
class DayEnemyComponent : public UnitSpawnerComponent {
public:
    DayEnemyComponent(InteractableObjectModel* model, const InteractableObjectData& data);
    ~DayEnemyComponent() override;

    void Start() override;
    void End() override;
    void CooldownComplete() override;

private:
    void CreateUnitModel();
    void OnUnitDie(UnitModel& unit) override;
    void Unhook(UnitModel& unit) override;
    // Something entered the enemy's detection sphere: it makes for the player.
    void OnInteractiveZoneEnter();

    GeneralTools::Event<Engine::Collider&>::Id _zoneEnter = 0;
};

}  // namespace Game::Scripts
