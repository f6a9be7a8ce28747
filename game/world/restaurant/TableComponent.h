#pragma once

#include <memory>
#include <vector>

#include "engine/async/CancelToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "game/presentation/views/restaurant/CustomerPlace.h"
#include "game/presentation/views/restaurant/TablePointView.h"
#include "game/world/restaurant/GlobalOrderList.h"
#include "game/world/restaurant/PriceStep.h"
#include "game/world/restaurant/StationStorage.h"

namespace Engine {
class Component;
}

namespace Game::Scripts {

class HungerBubble;
class IRestaurantCustomer;
class TablePointView;

// A visitor table: when every seat is taken it orders dishes the restaurant can make, takes what carriers
// bring, lets its visitors eat and, 5 s after the last dish, sends them away and pays Reward coins a dish.
class TableComponent : public StationStorage, public std::enable_shared_from_this<TableComponent> {
public:
    static constexpr float RELEASE_SECONDS = 5.0f;
    static constexpr int EAT_MILLISECONDS = 4500;

    static std::shared_ptr<TableComponent> Create(BasePointModel& point);
    TableComponent(BasePointModel* model, TablePointView* view);
    // Unhooks from the other stations and the seats also when dropped without End.
    ~TableComponent() override;

    StorageType Type() const override { return StorageType::In; }
    int Capacity() const override { return _capacity; }
    bool IsFull() const override { return _requireItemTypes.empty(); }
    Engine::Transform* ParentTransform() const override;
    // The first free meal spot takes the item; without one, the table's parent.
    glm::vec3 NextItemPosition(const ICollectableItem& item) override;
    void AddItem(ICollectableItem* item) override;
    void End() override;

    // The free seats, in view order.
    std::vector<std::shared_ptr<CustomerPlace>> GetFreePlace() const;
    // Places an order at once and opens the table for dishes.
    void BusyTable();
    void ReleasePlaces();

    const std::vector<CollectableItemType>& AvailableItemTypes() const { return _availableItemTypes; }
    const GlobalOrderList::OrderPtr& CurrentOrder() const { return _currentOrder; }
    int BusyPlaces() const { return _busyPlaces; }
    TablePointView* View() const { return _pointView.Get(); }

    GeneralTools::Event<TableComponent*> TablePurchased;
    GeneralTools::Event<TableComponent*> TableReleased;

private:
    struct Tag {};

    void OnBuilded();
    void UnhookOthers();
    void LearnDishes();
    void AddNewResource(BasePointModel* station);
    void OnOwnerOnPlace(IRestaurantCustomer* customer);
    bool AllSeatsTaken() const;
    void CreateOrder();
    void UpdateBubble();
    void TableRelease();
    void RemoveDish(ICollectableItem* item);
    Engine::Task EatLater(Engine::Ref<Engine::Component> dish, ICollectableItem* item);

    Engine::Ref<TablePointView> _pointView;
    std::shared_ptr<GameParam> _reward;
    Engine::Ref<HungerBubble> _bubble;
    int _capacity = 0;
    int _busyPlaces = 0;
    std::vector<CollectableItemType> _availableItemTypes;
    GlobalOrderList::OrderPtr _currentOrder;
    std::vector<std::shared_ptr<BasePointModel>> _cooks;
    std::vector<std::shared_ptr<BasePointModel>> _fishers;
    std::vector<std::pair<std::weak_ptr<BasePointModel>, GeneralTools::Event<BasePointModel*>::Id>>
        _stationHooks;
    std::vector<std::pair<std::weak_ptr<CustomerPlace>, GeneralTools::Event<IRestaurantCustomer*>::Id>>
        _seatHooks;
    PriceStep<Tag>::Hook _priceStep;
    GeneralTools::Event<BasePointModel*>::Id _builtHook = 0;
    bool _builtHooked = false;
    bool _releasePending = false;
    Engine::CancelSource _meals;
};

}  // namespace Game::Scripts
