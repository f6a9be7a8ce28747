/*
 * Keeps one enemy coming back to hunt the player: Start spawns it, its death starts the cooldown,
 * and the end of the cooldown spawns the next. The enemy heads for the player from the start, and
 * its collision zone turns that into a direct attack target. The zone handler captures a raw this,
 * so death, disposal and destruction all lead to UnhookZone.
 */
#include "game/units/spawners/DayEnemyComponent.h"

#include "game/core/enums/EnemyState.h"
#include "game/presentation/views/UnitView.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "game/units/enemy/EnemyComponent.h"

namespace Game::Scripts {

DayEnemyComponent::DayEnemyComponent(InteractableObjectModel* model, const InteractableObjectData& data)
    : UnitSpawnerComponent(model, data) {
    HookPlayerDeath();
}

DayEnemyComponent::~DayEnemyComponent() {
    UnhookZone();
}

void DayEnemyComponent::Start() {
    CreateUnitModel();
}

void DayEnemyComponent::CreateUnitModel() {
    const auto group = Group();
    const auto unit = group ? group->SpawnEnemy() : nullptr;
    if (!unit) {
        return;
    }
    Place(unit);
    // The enemy no longer chooses its targets: it goes for the player.
    unit->RemoveTargetChanger();
    UnitView* view = unit->View();
    if (view != nullptr) {
        view->SetPriorityTarget(TargetType::Player);
        if (CollisionListener* listener = view->GetCollisionListener()) {
            _zone = listener;
            _zoneEnter = listener->OnEnter.Add([this](Engine::Collider&) { OnInteractiveZoneEnter(); });
        }
    }
    // A player without a model or view leaves the enemy spawned but with no movement target;
    // OnInteractiveZoneEnter can still set one.
    const auto player = Player();
    UnitView* playerView = player ? player->View() : nullptr;
    if (EnemyComponent* movement = unit->GetEnemyComponent(); movement != nullptr && playerView != nullptr) {
        movement->SetTarget(playerView->GetTransform(), false);
    }
}

// Both sides are looked up again, since either may have gone after the zone was hooked.
void DayEnemyComponent::OnInteractiveZoneEnter() {
    const auto unit = _unit.lock();
    const auto player = Player();
    if (!unit || !player) {
        return;
    }
    unit->SetTarget(std::static_pointer_cast<IAttackTarget>(player));
    if (EnemyComponent* movement = unit->GetEnemyComponent()) {
        movement->SetTarget(player->Point(), true);
        movement->SetState(EnemyState::FollowTarget);
    }
}

void DayEnemyComponent::Unhook(UnitModel& unit) {
    UnitSpawnerComponent::Unhook(unit);
    UnhookZone();
}

// Clearing the listener and the id makes a repeated call harmless, as when Dispose and then the
// destructor follow a death.
void DayEnemyComponent::UnhookZone() {
    if (CollisionListener* listener = _zone.Get()) {
        listener->OnEnter.Remove(_zoneEnter);
    }
    _zone.Reset();
    _zoneEnter = 0;
}

void DayEnemyComponent::Dispose() {
    UnitSpawnerComponent::Dispose();
    UnhookZone();
}

void DayEnemyComponent::OnUnitDie(UnitModel& unit) {
    Unhook(unit);
    _unit.reset();
    End();
}

// Ends one enemy's round, not the component: the cooldown it restarts leads to CooldownComplete
// and a new enemy.
void DayEnemyComponent::End() {
    RestartCooldown();
}

void DayEnemyComponent::CooldownComplete() {
    CreateUnitModel();
}

}  // namespace Game::Scripts
