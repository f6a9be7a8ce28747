/*
 * Runs a restaurant table in rounds: seats fill, an order is drawn from the known dishes,
 * deliveries tick it off, and a delayed release pays and resets the table. Events drive it: cook
 * and fisherman builds extend the known dishes, seat events count visitors, and whichever comes
 * last triggers the order. The table opens itself to carriers only while dishes are owed, and
 * _currentOrder marks a round in progress until the release. The event handlers capture a raw
 * this, so they have to be taken off the other objects before the table goes.
 */
#include "game/world/restaurant/TableComponent.h"

#include <algorithm>
#include <optional>

#include "engine/async/Awaitables.h"
#include "engine/async/Routines.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/model/Models.h"
#include "framework/pooling/Pool.h"
#include "framework/tools/Random.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/interfaces/GameServices.h"
#include "game/core/interfaces/IRestaurantCustomer.h"
#include "game/presentation/markers/HungerBubble.h"
#include "game/presentation/views/restaurant/TablePointView.h"
#include "game/world/BasePointContainer.h"
#include "game/world/BasePointModel.h"
#include "game/world/CoinContainerBase.h"
#include "game/world/restaurant/CookComponent.h"
#include "game/world/restaurant/FishermanComponent.h"

namespace Game::Scripts {

namespace {

using GeneralTools::Model::InvokeCallback;
using GeneralTools::Tools::Random;

// Keeps only stations that have a view. The table asks once, while it is constructed, so a station
// bound later is not in its lists.
std::vector<std::shared_ptr<BasePointModel>> BoundStations(PointType type) {
    std::vector<std::shared_ptr<BasePointModel>> stations;
    if (const auto container = GeneralTools::Model::Models::Get<BasePointContainer>()) {
        for (const auto& point : container->GetPoints(type)) {
            if (point->View() != nullptr) {
                stations.push_back(point);
            }
        }
    }
    return stations;
}

}  // namespace

std::shared_ptr<TableComponent> TableComponent::Create(BasePointModel& point) {
    auto* view = dynamic_cast<TablePointView*>(point.View());
    if (view == nullptr) {
        Engine::Log::Error("Can`t find TablePointView of the table {0}", point.ID());
        return nullptr;
    }
    return std::make_shared<TableComponent>(&point, view);
}

TableComponent::TableComponent(BasePointModel* model, TablePointView* view)
    : StationStorage(model), _pointView(view), _reward(model->GetParam(GameParamType::Reward, 0.0f, true)) {
    RegisterOn(view);
    if (Engine::Transform* spot = view->HungerBubbleSpawnPoint()) {
        if (HungerBubble* bubble = GeneralTools::Pooling::Pool::Pop<HungerBubble>(
                GameServices::Current().WorldCanvasRoot(), true, false)) {
            const float yaw = GameBalance::Instance() != nullptr ? GameBalance::Instance()->YMapRotate : 0.0f;
            bubble->GetTransform()->SetPosition(spot->Position());
            bubble->GetTransform()->SetRotation(Engine::QuaternionFromEuler(glm::vec3(0.0f, yaw, 0.0f)));
            // Hidden until UpdateBubble has an order to show. A table without a spawn point or a
            // bubble still works, since later uses check the handle.
            bubble->Owner()->SetActive(false);
            _bubble = Engine::Ref<HungerBubble>(bubble);
        }
    }
    for (const auto& place : view->CustomerPlaces()) {
        const auto id =
            place->OwnerOnPlace.Add([this](IRestaurantCustomer* customer) { OnOwnerOnPlace(customer); });
        _seatHooks.emplace_back(place, id);
    }
    // Closed to carriers until BusyTable places an order.
    _blockStorage = true;
    LearnDishes();
    if (model->Builded()) {
        OnBuilded();
    } else {
        _builtHook = model->OnBuilded.Add([this](BasePointModel*) { OnBuilded(); });
        _builtHooked = true;
        _priceStep.Arm(*model);
    }
}

void TableComponent::OnBuilded() {
    if (_builtHooked) {
        Model()->OnBuilded.Remove(_builtHook);
        _builtHooked = false;
    }
    // Disarmed before Built raises the event, so this table gets no price step for its own
    // purchase. If two tables were built before, Built makes the level 3 and the tables still
    // armed receive UpdateStaticPrice(3).
    _priceStep.Disarm();
    TablePurchased.Invoke(this);
    PriceStep<Tag>::Built();
}

void TableComponent::LearnDishes() {
    _cooks = BoundStations(PointType::Cook);
    _fishers = BoundStations(PointType::Fisherman);
    for (const auto& list : {_cooks, _fishers}) {
        for (const auto& station : list) {
            if (station->Builded()) {
                AddNewResource(station.get());
            } else {
                const auto id =
                    station->OnBuilded.Add([this](BasePointModel* built) { AddNewResource(built); });
                _stationHooks.emplace_back(station, id);
            }
        }
    }
}

// A cook's dish becomes known once the cook and a fisherman giving what it takes in are both
// built, in either order. If a cook turns A into B, building it alone adds nothing; the later
// build of a fisherman giving A adds B. The scan keeps a single candidate, so one call adds at
// most one dish, and a later cook in the list replaces an earlier find.
void TableComponent::AddNewResource(BasePointModel* station) {
    // The hook has done its work. Its entry stays in the list with an empty handle, which
    // UnhookOthers skips.
    for (auto& [weak, id] : _stationHooks) {
        if (const auto hooked = weak.lock(); hooked.get() == station) {
            hooked->OnBuilded.Remove(id);
            weak.reset();
        }
    }
    const auto known = [this](CollectableItemType type) {
        return std::find(_availableItemTypes.begin(), _availableItemTypes.end(), type) !=
               _availableItemTypes.end();
    };
    std::optional<CollectableItemType> candidate;
    for (const auto& cookPoint : _cooks) {
        const auto* cook = cookPoint->Builded() ? cookPoint->GetComponent<CookComponent>() : nullptr;
        if (cook == nullptr) {
            continue;
        }
        // A cook whose output is None needs no fisherman for None to become a known kind.
        if (cook->OutResourceType() == CollectableItemType::None && !known(CollectableItemType::None)) {
            candidate = CollectableItemType::None;
        }
        const bool supplied = std::any_of(
            _fishers.begin(), _fishers.end(), [cook](const std::shared_ptr<BasePointModel>& fisherPoint) {
                const auto* fisher =
                    fisherPoint->Builded() ? fisherPoint->GetComponent<FishermanComponent>() : nullptr;
                return fisher != nullptr && fisher->OutResourceType() == cook->InResourceType();
            });
        if (supplied && !known(cook->OutResourceType())) {
            candidate = cook->OutResourceType();
        }
    }
    if (!candidate) {
        return;
    }
    Engine::Log::Info("Add new resource: {0}", Engine::EnumName(*candidate));
    _availableItemTypes.push_back(*candidate);
    // Seated visitors waiting for the first dish the restaurant can make get their order now.
    if (!_currentOrder && AllSeatsTaken()) {
        BusyTable();
    }
}

std::vector<std::shared_ptr<CustomerPlace>> TableComponent::GetFreePlace() const {
    std::vector<std::shared_ptr<CustomerPlace>> free;
    if (TablePointView* view = _pointView.Get()) {
        for (const auto& place : view->CustomerPlaces()) {
            if (place->IsFree()) {
                free.push_back(place);
            }
        }
    }
    return free;
}

// A view without seats never counts as full, though 0 >= 0 would say so. _busyPlaces counts seat
// events and goes back to 0 only in TableRelease.
bool TableComponent::AllSeatsTaken() const {
    TablePointView* view = _pointView.Get();
    return view != nullptr && !view->CustomerPlaces().empty() &&
           _busyPlaces >= static_cast<int>(view->CustomerPlaces().size());
}

void TableComponent::OnOwnerOnPlace(IRestaurantCustomer* customer) {
    ++_busyPlaces;
    if (customer != nullptr) {
        customer->PlayAnimation(UnitAnimationType::SitDown);
    }
    if (AllSeatsTaken()) {
        BusyTable();
    }
}

// Reached when the last seat fills and when a dish becomes known at a full table; while an order
// runs, a further call does nothing.
void TableComponent::BusyTable() {
    // An order needs a dish the restaurant can make: until one is known the visitors wait, and the order
    // is placed when the first becomes known.
    if (_availableItemTypes.empty() || _currentOrder) {
        return;
    }
    CreateOrder();
    _blockStorage = false;
}

// Draws one or two different dishes and an amount for each. _requireItemTypes holds one entry per
// portion, which AddItem takes off one by one, while _capacity keeps the full count for the
// payment.
void TableComponent::CreateOrder() {
    _capacity = 0;
    _requireItemTypes.clear();
    const int kinds = _availableItemTypes.size() == 1 ? 1 : 2;
    std::vector<CollectableItemType> left = _availableItemTypes;
    std::vector<Order::Entry> entries;
    const int known = static_cast<int>(_availableItemTypes.size());
    for (int index = 0; index < kinds && !left.empty(); ++index) {
        const int pick = Random::Range(0, static_cast<int>(left.size()));
        const CollectableItemType dish = left[static_cast<size_t>(pick)];
        // Taken out of the copy so that the second kind differs from the first;
        // _availableItemTypes stays whole for later orders.
        left.erase(left.begin() + pick);
        // The upper bound is exclusive. With 4 visitors and 1 known dish the amount is always 4;
        // with 3 known dishes it is 4 to 12 for each of the two kinds, so 8 to 24 portions in all.
        const int amount = Random::Range(_busyPlaces, _busyPlaces * known + 1);
        for (int count = 0; count < amount; ++count) {
            _requireItemTypes.push_back(dish);
        }
        _capacity += amount;
        entries.emplace_back(dish, amount);
    }
    // Set before UpdateBubble runs, which hides the bubble while there is no order.
    _currentOrder = GlobalOrderList::AddOrder(std::make_shared<Order>(Model(), std::move(entries)));
    if (TablePointView* view = _pointView.Get()) {
        view->OrderId = _currentOrder->Id;
    }
    UpdateBubble();
}

void TableComponent::UpdateBubble() {
    HungerBubble* bubble = _bubble.Get();
    if (bubble == nullptr) {
        return;
    }
    if (_requireItemTypes.empty() || !_currentOrder) {
        bubble->Owner()->SetActive(false);
        return;
    }
    for (const Order::Entry& entry : _currentOrder->Items) {
        bubble->UpdateResourceAmount(entry.Key, entry.Value, true);
    }
    bubble->Owner()->SetActive(true);
}

Engine::Transform* TableComponent::ParentTransform() const {
    TablePointView* view = _pointView.Get();
    return view != nullptr ? view->Parent() : nullptr;
}

// Asking has a side effect: the spot is claimed for the item at once, before AddItem, so that the
// next item gets another one. Nothing checks whether the item already holds a spot, so a second
// call for it would claim a second one.
glm::vec3 TableComponent::NextItemPosition(const ICollectableItem& item) {
    TablePointView* view = _pointView.Get();
    if (view == nullptr) {
        return glm::vec3(0.0f);
    }
    for (StatusPoint& spot : view->PlacesForMeals()) {
        if (spot.IsFree() && spot.Point) {
            spot.SetOwner(const_cast<ICollectableItem*>(&item));
            return spot.Point->Position();
        }
    }
    return view->Parent() != nullptr ? view->Parent()->Position() : view->GetTransform()->Position();
}

// Each delivery takes off one matching portion. For an order of four of one dish, the first leaves
// three entries and the fourth empties the list, which closes the table and starts the release
// delay.
void TableComponent::AddItem(ICollectableItem* item) {
    _items.push_back(item);
    const auto required = std::find(_requireItemTypes.begin(), _requireItemTypes.end(), item->Type());
    if (required == _requireItemTypes.end()) {
        // A dish nobody ordered stays on the table.
        return;
    }
    _requireItemTypes.erase(required);
    if (_currentOrder) {
        _currentOrder->ChangeAmount(item->Type(), -1);
    }
    // The handle tells later whether the dish still exists; the raw pointer serves to find its
    // list entry even if it does not.
    Engine::Routines::Start(
        EatLater(Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(item)), item),
        _meals.Token());
    if (!_requireItemTypes.empty()) {
        UpdateBubble();
        return;
    }
    _blockStorage = true;
    if (HungerBubble* bubble = _bubble.Get()) {
        bubble->Owner()->SetActive(false);
    }
    if (TablePointView* view = _pointView.Get()) {
        for (const auto& place : view->CustomerPlaces()) {
            if (auto customer = place->Owner()) {
                customer->PlayAnimation(UnitAnimationType::Eating);
            }
        }
    }
    // Tells End that a call is waiting. CancelInvoke there names the same target and method as
    // this StartInvoke, so the two must change together.
    _releasePending = true;
    Model()->StartInvoke(this, InvokeCallback::Bind<&TableComponent::TableRelease>(this), RELEASE_SECONDS);
}

// Clears one dish after 4.5 s of real time. When the handle is empty the item may be gone, so its
// pointer is only compared, never followed.
Engine::Task TableComponent::EatLater(Engine::Ref<Engine::Component> dish, ICollectableItem* item) {
    co_await Engine::WaitRealMilliseconds(EAT_MILLISECONDS);
    if (!dish) {
        // Gone with the scene: only the list entry is left.
        _items.remove(item);
        co_return;
    }
    // The table's own references go first, so that neither the list nor a meal spot points at an
    // item already handed back.
    RemoveDish(item);
    item->Destroy();
}

void TableComponent::RemoveDish(ICollectableItem* item) {
    _items.remove(item);
    if (TablePointView* view = _pointView.Get()) {
        for (StatusPoint& spot : view->PlacesForMeals()) {
            if (spot.Owner() == item) {
                spot.SetOwner(nullptr);
            }
        }
    }
}

// Ends the round, whether the delay ran out or ReleasePlaces asked for it.
void TableComponent::TableRelease() {
    _releasePending = false;
    if (TablePointView* view = _pointView.Get()) {
        for (const auto& place : view->CustomerPlaces()) {
            if (auto customer = place->Owner()) {
                customer->PlayAnimation(UnitAnimationType::GetUp);
                customer->Comeback();
            }
        }
        for (StatusPoint& spot : view->PlacesForMeals()) {
            spot.SetOwner(nullptr);
        }
    }
    // Listeners run while the order and the seat count still stand. Both are cleared further down,
    // so a visitor seated during this call would not be counted for the next round.
    TableReleased.Invoke(this);
    if (const auto coins = GeneralTools::Model::Models::Get<CoinContainerBase>()) {
        const Engine::Transform* point = Model()->Point();
        const glm::vec3 position = point != nullptr ? point->Position() : glm::vec3(0.0f);
        // Pays for the whole order. Reward is cut to a whole number before the multiplication: 2.5
        // for 6 dishes gives 12 coins, not 15.
        coins->SpawnCoins(static_cast<int>(_reward->Value()) * _capacity, position, false);
    }
    _busyPlaces = 0;
    if (HungerBubble* bubble = _bubble.Get()) {
        bubble->Clear();
    }
    GlobalOrderList::RemoveOrder(_currentOrder);
    _currentOrder.reset();
}

void TableComponent::ReleasePlaces() {
    TableRelease();
}

TableComponent::~TableComponent() {
    UnhookOthers();
}

// May run twice, from End and from the destructor; the cleared lists leave the second run nothing
// to do. The weak handles skip stations and seats that are already gone.
void TableComponent::UnhookOthers() {
    for (auto& [weak, id] : _stationHooks) {
        if (const auto station = weak.lock()) {
            station->OnBuilded.Remove(id);
        }
    }
    _stationHooks.clear();
    for (auto& [weak, id] : _seatHooks) {
        if (const auto place = weak.lock()) {
            place->OwnerOnPlace.Remove(id);
        }
    }
    _seatHooks.clear();
}

void TableComponent::End() {
    if (_builtHooked) {
        Model()->OnBuilded.Remove(_builtHook);
        _builtHooked = false;
    }
    _priceStep.Disarm();
    UnhookOthers();
    if (_releasePending) {
        Model()->CancelInvoke(this, InvokeCallback::Bind<&TableComponent::TableRelease>(this));
        _releasePending = false;
    }
    // A meal still waiting would otherwise touch this table's list and spots after its end.
    _meals.Cancel();
    // Waiters must not serve a table that is gone.
    GlobalOrderList::RemoveOrder(_currentOrder);
    _currentOrder.reset();
    if (HungerBubble* bubble = _bubble.Get()) {
        bubble->Clear();
        GeneralTools::Pooling::Pool::PushToPool(bubble);
    }
    _bubble.Reset();
    // The count is static and shared by the tables, so one table's End sets it to 0 for them all
    // and clears their price handlers.
    PriceStep<Tag>::Reset();
    StationStorage::End();
}

}  // namespace Game::Scripts
