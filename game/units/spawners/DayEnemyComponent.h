#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "framework/events/Event.h"
#include "game/presentation/views/CollisionListener.h"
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
    void Dispose() override;
    void CooldownComplete() override;

private:
    void CreateUnitModel();
    void OnUnitDie(UnitModel& unit) override;
    void Unhook(UnitModel& unit) override;
    // Something entered the enemy's detection sphere: it makes for the player.
    void OnInteractiveZoneEnter();
    void UnhookZone();

    // The enemy's detection sphere, held apart from the enemy: its view is pooled and outlives the enemy
    // when the group destroys it at a level clear, and the next enemy of the pool must not call us.
    Engine::Ref<CollisionListener> _zone;
    GeneralTools::Event<Engine::Collider&>::Id _zoneEnter = 0;
};

}  // namespace Game::Scripts
