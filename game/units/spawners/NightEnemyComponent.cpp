/*
 * Spawns an enemy from the group at each Start and gives it the spawner's target kind as its
 * priority. Its death only releases the hooks and the reference, with no cooldown restarted.
 */
#include "game/units/spawners/NightEnemyComponent.h"

#include "game/presentation/views/UnitView.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "game/world/InteractableObjectModel.h"

namespace Game::Scripts {

NightEnemyComponent::NightEnemyComponent(InteractableObjectModel* model, const InteractableObjectData& data)
    : UnitSpawnerComponent(model, data) {
    // Hooked once per component and not per enemy, so the subscription serves each later enemy
    // until Dispose or the destructor.
    HookPlayerDeath();
}

void NightEnemyComponent::Start() {
    CreateUnitModel();
}

void NightEnemyComponent::CreateUnitModel() {
    const auto group = Group();
    const auto unit = group ? group->SpawnEnemy() : nullptr;
    if (!unit) {
        return;
    }
    Place(unit);
    const BaseInteractableObject* spawner = Model()->View();
    if (UnitView* view = unit->View(); view != nullptr && spawner != nullptr) {
        view->SetPriorityTarget(spawner->GetTargetType());
    }
}

void NightEnemyComponent::OnDaybreak() {
    KillWithoutReward();
}

void NightEnemyComponent::OnUnitDie(UnitModel& unit) {
    Unhook(unit);
    _unit.reset();
}

}  // namespace Game::Scripts
