/*
 * Spawns a single creature at the spawner's position, answers its hits with a short shy move and
 * pays out skins when it dies. Start and CooldownComplete both go through CreateUnitModel; a hit
 * sets the state to Moving and Update sets it back to Idle on arrival. A death runs OnUnitDie,
 * which calls End for the payout and the cooldown. The dead creature stays referenced in
 * _pendingRemoval until the next Update or Dispose takes it out of the group.
 */
#include "game/units/spawners/NeutralMobComponent.h"

#include <algorithm>

#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Tweens.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/enums/CollectableItemType.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/UnitView.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "game/units/enemy/EnemyComponent.h"

namespace Game::Scripts {

namespace {
constexpr glm::vec3 HIT_PUNCH{0.03f, 0.03f, 0.03f};
constexpr float HIT_PUNCH_TIME = 0.1f;
// How far the hit creature shies along the player's facing.
constexpr float SHY_DISTANCE = 0.5f;
// The skins popup shows above the creature.
constexpr float POPUP_HEIGHT = 0.9f;
}  // namespace

NeutralMobComponent::NeutralMobComponent(InteractableObjectModel* model, const InteractableObjectData& data)
    : UnitSpawnerComponent(model, data) {}

NeutralMobComponent::~NeutralMobComponent() {
    _hitPunch.Kill();
    // When the base destructor runs, a virtual Unhook call reaches only the base version, so the
    // health subscription has to be dropped here.
    if (const auto unit = _unit.lock()) {
        Unhook(*unit);
    }
}

void NeutralMobComponent::Start() {
    CreateUnitModel();
}

void NeutralMobComponent::CreateUnitModel() {
    const auto group = Group();
    const auto unit = group ? group->SpawnNeutral(UnitType::Neutral) : nullptr;
    if (!unit) {
        return;
    }
    Place(unit);
    _currentState = UnitState::None;
    // A raw pointer with no ownership: Unhook clears it before the creature is forgotten.
    _healthComponent = unit->Health();
    if (_healthComponent != nullptr) {
        _healthChanged =
            _healthComponent->HealthChanged.Add([this](int, int amount) { ChangeHealth(amount); });
    }
    // The creature is moved by its spawner, not by its movement component.
    const auto player = Player();
    UnitView* playerView = player ? player->View() : nullptr;
    if (EnemyComponent* movement = unit->GetEnemyComponent(); movement != nullptr && playerView != nullptr) {
        movement->SetTarget(playerView->GetTransform(), false);
    }
}

Engine::NavMeshAgent* NeutralMobComponent::Agent() const {
    const auto unit = _unit.lock();
    UnitView* view = unit ? unit->View() : nullptr;
    return view != nullptr ? view->NavigationAgent() : nullptr;
}

void NeutralMobComponent::ReduceHealth(int /*amount*/) {
    if (Engine::Transform* transform = _transform.Get()) {
        // Two punches at once would both write the same scale, so the earlier one is ended first.
        _hitPunch.Kill();
        _hitPunch = Engine::Tweens::PunchScale(transform, HIT_PUNCH, HIT_PUNCH_TIME, 1, 1.0f);
    }
    SetState(UnitState::Moving);
    GameServices::Current().LightHaptic();
}

void NeutralMobComponent::SetState(UnitState state) {
    // A creature hit again while still walking keeps its first destination.
    if (state == _currentState) {
        return;
    }
    _currentState = state;
    const auto unit = _unit.lock();
    UnitView* view = unit ? unit->View() : nullptr;
    if (view == nullptr) {
        return;
    }
    if (state == UnitState::Moving) {
        const auto player = Player();
        UnitView* playerView = player ? player->View() : nullptr;
        const glm::vec3 facing =
            playerView != nullptr ? playerView->GetTransform()->Forward() : glm::vec3(0.0f);
        if (Engine::NavMeshAgent* agent = view->NavigationAgent()) {
            // Measured from the spawner and not from the creature, so repeated hits do not drive
            // it further off. With the spawner at (2, 0, 3) and a facing of (0, 0, 1) it walks to
            // (2, 0, 3.5); with no player view the facing is zero and it walks back to its spot.
            agent->SetDestination(SpawnerPosition() + facing * SHY_DISTANCE);
        }
        view->SetAnimatorFloat(AnimationFloat::MoveSpeed, 1.0f);
    } else if (state == UnitState::Idle) {
        view->SetAnimatorFloat(AnimationFloat::MoveSpeed, 0.0f);
    }
}

void NeutralMobComponent::Update(float deltaTime) {
    RemovePending();
    ResourceComponent::Update(deltaTime);
    if (_currentState != UnitState::Moving) {
        return;
    }
    const Engine::NavMeshAgent* agent = Agent();
    // The agent brakes within its stopping distance, so that is arrival too.
    const float arrived =
        agent != nullptr ? std::max(ARRIVED_DISTANCE, agent->StoppingDistance() + ARRIVED_DISTANCE) : 0.0f;
    // While the path is pending the remaining distance is not consulted, so a creature just hit
    // does not turn idle before it has a route.
    if (agent != nullptr && !agent->PathPending() && agent->RemainingDistance() < arrived) {
        SetState(UnitState::Idle);
    }
}

void NeutralMobComponent::Unhook(UnitModel& unit) {
    UnitSpawnerComponent::Unhook(unit);
    if (_healthComponent != nullptr) {
        _healthComponent->HealthChanged.Remove(_healthChanged);
    }
    _healthChanged = 0;
    _healthComponent = nullptr;
}

void NeutralMobComponent::OnUnitDie(UnitModel& unit) {
    // This runs inside the creature's own death event, so a strong reference is kept and the
    // removal from the group waits.
    _pendingRemoval = _unit.lock();
    Unhook(unit);
    UnitView* view = unit.View();
    // Must be read before End, which places the popup and the flying skins by it.
    _deathPosition = view != nullptr ? view->GetTransform()->Position() : SpawnerPosition();
    End();
    _unit.reset();
    _currentState = UnitState::None;
}

void NeutralMobComponent::RemovePending() {
    // The field is emptied before the group is touched, so one death is handled once. Without a
    // group the reference is simply let go.
    const auto unit = std::move(_pendingRemoval);
    _pendingRemoval.reset();
    const auto group = unit ? Group() : nullptr;
    if (!group) {
        return;
    }
    const auto& units = group->GetAll();
    // The group may have dropped the creature by itself in the meantime.
    if (std::find(units.begin(), units.end(), unit) != units.end()) {
        group->RemoveUnit(unit.get());
    }
}

void NeutralMobComponent::Dispose() {
    _hitPunch.Kill();
    // The base version looks only at _unit, which a dead creature has already left, so the pending
    // one is cleared up here.
    RemovePending();
    UnitSpawnerComponent::Dispose();
}

void NeutralMobComponent::End() {
    RestartCooldown();
    const int amount = _data.ResourceAmount;
    ShowPopup(amount, _deathPosition + glm::vec3(0.0f, POPUP_HEIGHT, 0.0f));
    AddResources(GameParamType::Skins, amount);
    SpawnResources(CollectableItemType::Skins, amount, _deathPosition);
}

void NeutralMobComponent::ShowPopup(int amount, const glm::vec3& position) {
    GameServices::Current().ShowResourcePopup(GameParamType::Skins, amount, position);
}

void NeutralMobComponent::CooldownComplete() {
    CreateUnitModel();
}

}  // namespace Game::Scripts
