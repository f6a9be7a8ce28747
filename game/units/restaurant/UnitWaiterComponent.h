#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/async/CancelToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"
#include "game/core/balance/AICustomerConfig.h"
#include "game/core/enums/WaiterState.h"
#include "game/core/interfaces/RestaurantServices.h"
#include "game/world/restaurant/GlobalOrderList.h"

namespace Engine {
class NavMeshAgent;
class Transform;
}  // namespace Engine

namespace Game::Scripts {

class BasePointModel;
class CollectComponent;
class CookOutComponent;
class StorageComponent;
class UnitModel;

// A restaurant waiter: takes an order whose dishes a kitchen has ready, fetches them from the kitchen's
// tray, brings them to the ordering table and throws away what no order wants.
class UnitWaiterComponent : public GeneralTools::Model::BaseComponentOf<UnitModel>,
                            public IRestaurantWaiter,
                            public std::enable_shared_from_this<UnitWaiterComponent> {
public:
    static constexpr float ARRIVAL = 0.1f;
    static constexpr float WAIT_POINT_SPREAD = 0.05f;

    explicit UnitWaiterComponent(UnitModel* model);
    // The order list is static: its handler goes with the component, End or not.
    ~UnitWaiterComponent() override;

    // IRestaurantWaiter: starts serving.
    void Init() override;
    bool IsFree() const override { return _state == WaiterState::WaitOrder; }

    // Each new state stops the routine of the one before.
    void SetState(WaiterState state);
    WaiterState State() const { return _state; }
    void SetDestinationTo(Engine::Transform* target);
    void SetDestinationTo(const glm::vec3& position);
    // Where the waiter waits between orders.
    void SetWaitPoints(std::vector<Engine::Ref<Engine::Transform>> points) {
        _waitPoints = std::move(points);
    }
    const GlobalOrderList::OrderPtr& CurrentOrder() const { return _currentOrder; }
    void Update(float deltaTime) override;
    void End() override;

private:
    Engine::Task RunState(WaiterState state);
    bool CheckOrdersWithExistingResources();
    bool TryGetOrder();
    CookOutComponent* GetNotEmptyCook();
    void TakeOrder(const GlobalOrderList::OrderPtr& order);
    void LeaveOrder();
    void OnOrderUpdate(Order& order);
    void OnOrderRemove(Order& order);
    void LookAt(const glm::vec3& target);
    bool Arrived() const;
    bool StackHoldsOrderItems() const;
    BasePointModel* TrashPoint() const;
    void WalkToStation(BasePointModel* station);

    WaiterState _state = WaiterState::None;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<Engine::Transform> _target;
    AICustomerConfig _config;
    StorageComponent* _storageComponent = nullptr;
    CollectComponent* _collectComponent = nullptr;
    std::vector<std::weak_ptr<BasePointModel>> _cooks;
    GlobalOrderList::OrderPtr _currentOrder;
    GeneralTools::Event<Order&>::Id _orderUpdateHook = 0;
    GeneralTools::Event<Order&>::Id _orderRemoveHook = 0;
    std::weak_ptr<BasePointModel> _orderReceivedPoint;
    std::vector<Engine::Ref<Engine::Transform>> _waitPoints;
    bool _lastCheck = false;
    bool _trashMissingLogged = false;
    Engine::CancelSource _routine;
};

}  // namespace Game::Scripts
