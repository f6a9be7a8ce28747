#pragma once

#include "engine/tween/Tween.h"
#include "framework/events/Event.h"
#include "game/core/enums/UnitState.h"
#include "game/units/spawners/UnitSpawnerComponent.h"

namespace Engine {
class NavMeshAgent;
}  // namespace Engine

namespace Game::Scripts {

class HealthComponent;

// Keeps one neutral creature alive at its spot. A hit creature shies half a unit away along the player's
// facing; a killed one (whatever killed it) gives the player its skins, flying to the player, and comes
// back after the cooldown.
class NeutralMobComponent : public UnitSpawnerComponent {
public:
    // Distance still to go under which the creature has arrived.
    static constexpr float ARRIVED_DISTANCE = 0.05f;

    NeutralMobComponent(InteractableObjectModel* model, const InteractableObjectData& data);
    ~NeutralMobComponent() override;

    void Start() override;
    void Dispose() override;
    void Update(float deltaTime) override;
    // The creature's death: the respawn timer runs and the skins go to the player.
    void End() override;
    void ReduceHealth(int amount) override;
    void CooldownComplete() override;

    UnitState State() const { return _currentState; }

private:
    void CreateUnitModel();
    void OnUnitDie(UnitModel& unit) override;
    void Unhook(UnitModel& unit) override;
    void RemovePending();
    void SetState(UnitState state);
    void ShowPopup(int amount, const glm::vec3& position);
    Engine::NavMeshAgent* Agent() const;

    HealthComponent* _healthComponent = nullptr;
    GeneralTools::Event<int, int>::Id _healthChanged = 0;
    UnitState _currentState = UnitState::None;
    // Where the last creature stood when it died, where its skins fly from.
    glm::vec3 _deathPosition{0.0f};
    Engine::Tween _hitPunch;
    // A creature that died leaves its group on the spawner's next update, once its death has run.
    std::shared_ptr<UnitModel> _pendingRemoval;
};

}  // namespace Game::Scripts
