/*
 * Ties a station's lost health to a wood payment and turns the wood that lands into healing. A
 * loss of health goes through OnHealthChanged to UpdateInfo, which rewrites the cost list and
 * hands it to the station; a credit in the zone goes to IncreaseHealth, which heals the
 * difference. The two sides meet in one shared list, recognized by its pointer, so it must be
 * changed in place and not replaced.
 */
#include "game/world/PointRepairComponent.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/combat/TargetContainer.h"
#include "game/world/BasePointModel.h"
#include "game/world/ResourceSpendComponent.h"

namespace Game::Scripts {

PointRepairComponent::PointRepairComponent(BasePointModel* model)
    : BaseComponentOf<BasePointModel>(model),
      _healthComponent(model->Health()),
      _spendComponent(model->SpendComponent()),
      _repairCost(std::make_shared<std::vector<CostData>>(1, CostData{GameParamType::Wood, 0, 0})) {
    if (_healthComponent == nullptr || _spendComponent == nullptr) {
        Engine::Log::Error("{0} has no MaxHealth or paying-in zone: it is never repaired",
                           Engine::EnumName(model->Type()));
        // A null health component marks the repair as inactive: End then returns at once, even if
        // only the zone was missing.
        _healthComponent = nullptr;
        return;
    }
    _healthHandler = _healthComponent->HealthChanged.Add(
        [this](int current, int amount) { OnHealthChanged(current, amount); });
    if (model->Builded()) {
        OnBuilded();
    } else {
        _builtHandler = model->OnBuilded.Add([this](BasePointModel*) { OnBuilded(); });
    }
}

void PointRepairComponent::OnBuilded() {
    if (_builtHandler != 0) {
        Model()->OnBuilded.Remove(_builtHandler);
        _builtHandler = 0;
    }
    // Hooked after the build, so the credits that buy the station do not reach the repair.
    _creditHandler = _spendComponent->OnUpdated.Add([this] { IncreaseHealth(); });
    UpdateInfo();
}

void PointRepairComponent::UpdateInfo() {
    if (_healthComponent->IsFull()) {
        return;
    }
    CostData& wood = _repairCost->front();
    // Must be read before Amount changes. With 30 lost and 10 wood in the air the item holds 30
    // and 20; a hit for 5 makes Amount 35 and FakeAmount 35 - 10 = 25.
    const int inFlight = wood.Amount - wood.FakeAmount;
    wood.Amount = _healthComponent->Difference();
    // Handing the list over starts a fresh payment (FakeAmount = Amount); the wood in the air still lands.
    Model()->SetRepairCost(_repairCost);
    wood.FakeAmount = std::max(wood.Amount - inFlight, 0);
}

void PointRepairComponent::OnHealthChanged(int current, int amount) {
    if (amount < 0) {
        // A station is hit only once built, before then the zone is buying it.
        if (Model()->Builded()) {
            UpdateInfo();
        }
        return;
    }
    if (current > 0) {
        // shared_from_this requires the model to be owned by a shared_ptr already.
        TargetContainer::AddTarget(std::static_pointer_cast<BasePointModel>(Model()->shared_from_this()));
        Model()->SetState(BasePointState::None);
    }
}

void PointRepairComponent::IncreaseHealth() {
    // Only credits of the repair: the zone may still hold the list it bought the station with.
    if (_spendComponent->Cost() != _repairCost) {
        return;
    }
    // Landed wood shows as the gap between lost health and Amount: with 30 lost and Amount down to
    // 27, 3 points are healed and the two match again. The healing comes back to OnHealthChanged
    // as a gain, which leaves the cost alone.
    const int brought = _healthComponent->Difference() - _repairCost->front().Amount;
    if (brought > 0) {
        Model()->Heal(brought);
    }
}

void PointRepairComponent::End() {
    if (_healthComponent == nullptr) {
        return;
    }
    _healthComponent->HealthChanged.Remove(_healthHandler);
    if (_builtHandler != 0) {
        Model()->OnBuilded.Remove(_builtHandler);
        _builtHandler = 0;
    }
    if (_creditHandler != 0) {
        _spendComponent->OnUpdated.Remove(_creditHandler);
        _creditHandler = 0;
    }
    // Makes a second End return early.
    _healthComponent = nullptr;
}

}  // namespace Game::Scripts
