#pragma once

#include <memory>
#include <vector>

#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"
#include "game/core/balance/CostData.h"

namespace Game::Scripts {

class BasePointModel;
class HealthComponent;
class ResourceSpendComponent;

// Repairs a built station with wood, one health point per unit. Its one-item wood cost keeps Amount equal
// to the health the station has lost, and FakeAmount (what is still to take from the player) equal to that
// less the wood already in the air, so a hit during a repair never asks for flying wood twice. Every
// credit of the station's paying-in zone heals what it brought; the first healing of a broken station
// makes it alive and an attack target again.
class PointRepairComponent : public GeneralTools::Model::BaseComponentOf<BasePointModel> {
public:
    explicit PointRepairComponent(BasePointModel* model);

    void End() override;

    const CostData& RepairCost() const { return _repairCost->front(); }

private:
    void OnBuilded();
    void OnHealthChanged(int current, int amount);
    // The cost becomes the lost health, handed to the station, while health is missing.
    void UpdateInfo();
    void IncreaseHealth();

    HealthComponent* _healthComponent = nullptr;
    ResourceSpendComponent* _spendComponent = nullptr;
    // One wood item, the same list for the component's whole life (flying wood lands on it).
    std::shared_ptr<std::vector<CostData>> _repairCost;
    GeneralTools::Event<int, int>::Id _healthHandler = 0;
    GeneralTools::Event<BasePointModel*>::Id _builtHandler = 0;
    GeneralTools::Event<>::Id _creditHandler = 0;
};

}  // namespace Game::Scripts
