/*
 * Holds the common life cycle of a spawned character: placing it, listening for its death and the
 * player's, and letting go of it. A derived class spawns from Group and hands the result to Place,
 * which routes the death to its OnUnitDie. KillWithoutReward leaves the death hook in place, while
 * Dispose removes it first.
 */
#include "game/units/spawners/UnitSpawnerComponent.h"

#include <algorithm>

#include "game/core/interfaces/GameServices.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitGroups.h"
#include "game/units/UnitModel.h"
#include "game/world/InteractableObjectModel.h"

namespace Game::Scripts {

namespace {
// The puff shows a little above the ground.
constexpr float POOF_HEIGHT = 0.2f;
}  // namespace

UnitSpawnerComponent::UnitSpawnerComponent(InteractableObjectModel* model, const InteractableObjectData& data)
    : ResourceComponent(model, data) {
    if (BaseInteractableObject* view = model->View()) {
        _transform = view->GetTransform();
    }
}

UnitSpawnerComponent::~UnitSpawnerComponent() {
    UnhookPlayerDeath();
    // Only this class's Unhook runs from here, so a derived class with hooks of its own must
    // release them in its own destructor.
    if (const auto unit = _unit.lock()) {
        Unhook(*unit);
    }
}

std::shared_ptr<UnitContainer> UnitSpawnerComponent::Group() {
    return UnitGroups::Enemies();
}

std::shared_ptr<UnitModel> UnitSpawnerComponent::Player() {
    return UnitGroups::Player();
}

glm::vec3 UnitSpawnerComponent::SpawnerPosition() const {
    const Engine::Transform* transform = _transform.Get();
    return transform != nullptr ? transform->Position() : glm::vec3(0.0f);
}

void UnitSpawnerComponent::Place(const std::shared_ptr<UnitModel>& unit) {
    _unit = unit;
    unit->SetPosition(SpawnerPosition());
    _unitDie = unit->OnDie().Add([this](IAttackTarget* target) {
        // The event carries the general target interface, while OnUnitDie needs the unit itself.
        if (auto* dead = dynamic_cast<UnitModel*>(target)) {
            OnUnitDie(*dead);
        }
    });
    GameServices::Current().ShowPoofFx(SpawnerPosition() + glm::vec3(0.0f, POOF_HEIGHT, 0.0f));
}

void UnitSpawnerComponent::Unhook(UnitModel& unit) {
    unit.OnDie().Remove(_unitDie);
    _unitDie = 0;
}

void UnitSpawnerComponent::HookPlayerDeath() {
    const auto player = Player();
    if (!player) {
        return;
    }
    // Remembered so that the handler is later removed from this same player, even if Player
    // returns another by then.
    _player = player;
    _playerDie = player->OnDie().Add([this](IAttackTarget*) { OnPlayerDie(); });
}

void UnitSpawnerComponent::UnhookPlayerDeath() {
    if (const auto player = _player.lock()) {
        player->OnDie().Remove(_playerDie);
    }
    _player.reset();
    _playerDie = 0;
}

void UnitSpawnerComponent::OnPlayerDie() {
    KillWithoutReward();
}

void UnitSpawnerComponent::KillWithoutReward() {
    // The locked pointer keeps the character alive while its death handlers run and reset _unit.
    if (const auto unit = _unit.lock()) {
        unit->Die(false);
    }
}

void UnitSpawnerComponent::Dispose() {
    UnhookPlayerDeath();
    const auto unit = _unit.lock();
    if (!unit) {
        return;
    }
    // Unhooked before Die, so this death does not reach OnUnitDie and starts neither a payout nor
    // a cooldown.
    Unhook(*unit);
    _unit.reset();
    const auto group = Group();
    if (!group) {
        return;
    }
    // Asked twice, before and after the death, because dying can itself change the group's list.
    const auto inGroup = [&] {
        const auto& units = group->GetAll();
        return std::find(units.begin(), units.end(), unit) != units.end();
    };
    if (!inGroup()) {
        return;
    }
    unit->Die(false);
    // Enemies leave their group at their death; creatures are removed by their spawner.
    if (inGroup()) {
        group->RemoveUnit(unit.get());
    }
}

}  // namespace Game::Scripts
