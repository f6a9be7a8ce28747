#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/async/CancelToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/events/Event.h"
#include "framework/model/BaseComponent.h"
#include "game/core/balance/CostData.h"
#include "game/core/enums/CollectableItemType.h"
#include "game/core/interfaces/ISpendFlights.h"
#include "game/core/interfaces/ISpendPayer.h"
#include "game/core/numbers/GameProgress.h"

namespace Game::Scripts {

// The paying-in zone of a tile or a station. While the payer stands still in the zone, every tick (the
// balance's SpendMoneyDelay seconds) takes one cost item in turn: a tenth of what is left to take of it,
// at least 1 and at most 10, skipping an item the payer cannot afford. Money counts at once; any other
// resource counts when its flying item lands. When everything has been credited the zone stops and raises
// OnCompleted. Nothing taken is ever given back.
//
// The cost list belongs to the owner (a tile's saved record, a station's price); the zone only lowers its
// amounts. Ending the component (the owner's teardown) stops the loop and ignores the items still in the
// air, so a zone that is gone never completes.
class ResourceSpendComponent : public GeneralTools::Model::BaseComponent {
public:
    using CostList = std::vector<CostData>;

    // Without a payer or flights, the game's own are used: the player with the game model's stock, and
    // coins and pooled resource items.
    explicit ResourceSpendComponent(GeneralTools::Model::BaseModel* model,
                                    std::shared_ptr<ISpendPayer> payer = {},
                                    std::shared_ptr<ISpendFlights> flights = {});
    ~ResourceSpendComponent() override;

    // Takes the cost (every FakeAmount becomes its Amount) and makes a new credit meter whose target is the
    // sum of the amounts. A meter of an earlier cost is no longer fed.
    void SetCost(std::shared_ptr<CostList> cost);
    void SetTarget(Engine::Transform* target) { _targetTransform = target; }
    void SetTargetPosition(const glm::vec3& position) { _targetPosition = position; }

    // The payer entered: paying goes on, in the loop that still runs or in a new one.
    void StartSpend();
    // The payer left: the loop ends at its next wake-up; items in the air still land.
    void StopSpend();
    // Stops for good: the loop is cancelled and late items are ignored.
    void End() override;

    bool IsSpending() const { return _spend; }
    bool IsLoopRunning() const { return _loopRunning; }
    const std::shared_ptr<GameProgress>& PurchaseProgress() const { return _purchaseProgress; }
    const std::shared_ptr<CostList>& Cost() const { return _cost; }

    // The item that flies for a resource (None for money and anything without an item).
    static CollectableItemType ItemKindOf(GameParamType resource);
    // What one take of an item is: a tenth of what is left to take, at least 1, at most 10.
    static int TakeOf(int fakeAmount);

    // After every credit, the one that completes the cost included.
    GeneralTools::Event<> OnUpdated;
    GeneralTools::Event<> OnCompleted;

private:
    Engine::Task SpendLoop();
    bool TakeFrom(size_t index);
    void Credit(const std::shared_ptr<GameProgress>& progress, int amount);
    void OnProgressCompleted();

    std::shared_ptr<ISpendPayer> _payer;
    std::shared_ptr<ISpendFlights> _flights;
    std::shared_ptr<GameProgress> _purchaseProgress;
    std::shared_ptr<CostList> _cost;
    double _spendDelay = 0.0;
    bool _spend = false;
    bool _loopRunning = false;
    bool _ended = false;
    glm::vec3 _targetPosition{0.0f};
    Engine::Ref<Engine::Transform> _targetTransform;
    Engine::CancelSource _loopCancel;
    // Flying items hold it weakly: once the component is gone (or ended), their landing changes nothing.
    std::shared_ptr<ResourceSpendComponent*> _alive;
};

}  // namespace Game::Scripts
