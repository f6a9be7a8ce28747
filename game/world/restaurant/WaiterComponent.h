#pragma once

#include <memory>

#include "engine/async/CancelToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/core/interfaces/RestaurantServices.h"
#include "game/world/restaurant/StationStorage.h"

namespace Game::Scripts {

class ConfettiFX;
class WorkerPointView;

// The waiter post: built, it brings a waiter into the game at its spot and starts its service.
class WaiterComponent : public StationStorage {
public:
    static constexpr float APPEAR_SECONDS = 0.5f;
    static constexpr float CONFETTI_HEIGHT = 0.6f;
    static constexpr int CONFETTI_MILLISECONDS = 5000;

    static std::shared_ptr<WaiterComponent> Create(BasePointModel& point);
    WaiterComponent(BasePointModel* model, WorkerPointView* view);

    StorageType Type() const override { return StorageType::None; }
    Engine::Transform* ParentTransform() const override;
    void AddItem(ICollectableItem* /*item*/) override {}
    void RemoveItem(ICollectableItem* /*item*/) override {}
    void End() override;

    // A waiter exists and waits for an order.
    bool IsFree() const { return _waiter && _waiter->IsFree(); }
    const std::shared_ptr<IRestaurantWaiter>& GetWaiter() const { return _waiter; }

private:
    void OnBuilded();
    void CompleteBuild();
    Engine::Task ParkConfetti(Engine::Ref<ConfettiFX> confetti);

    Engine::Ref<WorkerPointView> _pointView;
    std::shared_ptr<IRestaurantWaiter> _waiter;
    Engine::Ref<Engine::Transform> _waiterView;
    GeneralTools::Event<BasePointModel*>::Id _builtHook = 0;
    bool _builtHooked = false;
    Engine::CancelSource _effects;
    Engine::Ref<ConfettiFX> _confetti;
};

}  // namespace Game::Scripts
