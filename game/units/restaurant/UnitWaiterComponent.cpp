/*
 * Runs a waiter as a state machine: SetState starts a RunState coroutine that does the work of
 * entering a state, and Update polls the walk and the stack to choose the next one. The usual path
 * is WaitOrder, CheckResource, Receive, WaitResource, Delivery, then CheckResource again while the
 * order still owes something, and at last CloseOrder back to WaitOrder. Trash is the way out for
 * items that no order wants. Order events can cut in and force CloseOrder. The parts share
 * _currentOrder, the walking goal in _target and the _lastCheck flag.
 */
#include "game/units/restaurant/UnitWaiterComponent.h"

#include <algorithm>

#include "engine/async/Awaitables.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/model/Models.h"
#include "framework/tools/Random.h"
#include "game/core/balance/GameBalance.h"
#include "game/presentation/views/UnitView.h"
#include "game/presentation/views/parts/UnitWaiterComponentView.h"
#include "game/presentation/views/points/BasePointView.h"
#include "game/units/UnitModel.h"
#include "game/units/restaurant/CollectComponent.h"
#include "game/units/restaurant/StorageComponent.h"
#include "game/world/BasePointContainer.h"
#include "game/world/BasePointModel.h"
#include "game/world/restaurant/CookOutComponent.h"

namespace Game::Scripts {

namespace {

std::string OrderText(const GlobalOrderList::OrderPtr& order) {
    return order ? order->ToString() : std::string("null");
}

// Looked up anew on each call and possibly null, so the callers test the result.
std::shared_ptr<BasePointContainer> Points() {
    return GeneralTools::Model::Models::Get<BasePointContainer>();
}

}  // namespace

// The storage and collect components are looked up once, here, so they must be on the model before
// this one is built; a pointer that is null now stays null. The list of kitchens is fixed here
// too: a cook point without a view at this moment is never considered later.
UnitWaiterComponent::UnitWaiterComponent(UnitModel* model) : BaseComponentOf(model) {
    if (const GameBalance* balance = GameBalance::Instance()) {
        _config = balance->AICustomerConfig;
    }
    if (const auto points = Points()) {
        for (const auto& cook : points->GetPoints(PointType::Cook)) {
            if (cook->View() != nullptr) {
                _cooks.push_back(cook);
            }
        }
    }
    _storageComponent = model->GetComponent<StorageComponent>();
    _collectComponent = model->GetComponent<CollectComponent>();
    if (Engine::NavMeshAgent* agent = UnitWaiterComponentView::AgentOf(model->View())) {
        _agent = Engine::Ref<Engine::NavMeshAgent>(agent);
        _agent->SetSpeed(_config.Speed);
    }
    _orderRemoveHook = GlobalOrderList::OnOrderRemove().Add([this](Order& order) { OnOrderRemove(order); });
}

// The order is held by a shared pointer and can outlive the waiter, while its handler captures a
// raw this, so the handler has to be removed here as well.
UnitWaiterComponent::~UnitWaiterComponent() {
    GlobalOrderList::OnOrderRemove().Remove(_orderRemoveHook);
    if (_currentOrder) {
        _currentOrder->OnOrderUpdate.Remove(_orderUpdateHook);
    }
}

void UnitWaiterComponent::Init() {
    SetState(WaiterState::WaitOrder);
}

// The source is replaced before the start, so the new routine gets a token of its own and not that
// of the routine being left. Code inside RunState that calls this must co_return right after,
// since its own token belongs to the old source.
void UnitWaiterComponent::SetState(WaiterState state) {
    _routine = Engine::CancelSource();
    Engine::Routines::Start(RunState(state), _routine.Token());
}

Engine::Task UnitWaiterComponent::RunState(WaiterState state) {
    _state = state;
    switch (state) {
        case WaiterState::WaitOrder:
            Engine::Log::Info("=> WaitOrder: {0}", OrderText(_currentOrder));
            break;
        case WaiterState::WaitResource:
            Engine::Log::Info("=> WaitResource");
            if (_collectComponent != nullptr) {
                _collectComponent->Open();
            }
            while (_currentOrder) {
                // After TakeOrder has cleared _lastCheck, the first pass only records whether a
                // fitting item is on the stack. The move to Delivery follows on a later pass, so
                // with room left on the stack there is one frame between seeing the item and
                // leaving.
                if (_lastCheck) {
                    SetState(WaiterState::Delivery);
                    co_return;
                }
                _lastCheck = StackHoldsOrderItems();
                if (_storageComponent == nullptr || !_storageComponent->IsFull()) {
                    co_await Engine::WaitFrame();
                    continue;
                }
                // A full stack can take nothing more, so waiting ends at once. The call may switch
                // to another order that the carried items serve; if it finds none, the current
                // order is kept and the waiter still walks to its table, where Update checks the
                // stack again.
                CheckOrdersWithExistingResources();
                if (_currentOrder) {
                    SetState(WaiterState::Delivery);
                }
                co_return;
            }
            break;
        case WaiterState::Receive:
            Engine::Log::Info("=> Receive");
            if (_collectComponent != nullptr) {
                _collectComponent->Close();
            }
            if (const auto cook = _orderReceivedPoint.lock()) {
                const auto* tray = cook->GetComponent<CookOutComponent>();
                // The tray's own spot is preferred and the station is the fallback when there is
                // no tray or no spot. If the spot is already the target, neither branch runs and
                // the walk goes on undisturbed.
                if (Engine::Transform* spot = tray != nullptr ? tray->ParentTransform() : nullptr;
                    spot != nullptr && _target.Get() != spot) {
                    SetDestinationTo(spot);
                } else if (spot == nullptr) {
                    WalkToStation(cook.get());
                }
            }
            break;
        case WaiterState::Delivery:
            Engine::Log::Info("=> Delivery");
            if (_currentOrder && _currentOrder->Point != nullptr) {
                if (const Engine::Transform* table = _currentOrder->Point->Point()) {
                    LookAt(table->Position());
                }
                WalkToStation(_currentOrder->Point);
            }
            break;
        case WaiterState::CloseOrder: {
            Engine::Log::Info("=> CloseOrder");
            LeaveOrder();
            Engine::Log::Info("=> Close Order");
            std::vector<Engine::Transform*> points;
            for (const auto& point : _waitPoints) {
                if (point) {
                    points.push_back(point.Get());
                }
            }
            // Without wait points the waiter stays where it is.
            if (!points.empty()) {
                const Engine::Transform* point = GeneralTools::Tools::Random::RandomValue(points);
                const float angle = GeneralTools::Tools::Random::Range(0.0f, 6.2831853f);
                // The square root spreads the points evenly over the disc. A random value of 0.25
                // gives a radius of 0.5, so a quarter of the points fall in the inner half, which
                // is a quarter of the area; scaled by WAIT_POINT_SPREAD that radius is 0.025.
                const float radius = std::sqrt(GeneralTools::Tools::Random::Value());
                const glm::vec3 shift(std::cos(angle) * radius * WAIT_POINT_SPREAD, 0.0f,
                                      std::sin(angle) * radius * WAIT_POINT_SPREAD);
                // The walk now leads to a bare position. With the old station still in _target,
                // WalkToStation would take the next trip to that same station as already under way
                // and skip it.
                _target.Reset();
                SetDestinationTo(point->Position() + shift);
            }
            SetState(WaiterState::WaitOrder);
            co_return;
        }
        case WaiterState::CheckResource: {
            Engine::Log::Info("=> CheckResource");
            if (CookOutComponent* cook = GetNotEmptyCook()) {
                // With a kitchen ready, room on the stack means fetching more, even if something
                // is already carried. A full stack is delivered if some order wants any of it, and
                // goes to the bin otherwise, which makes room for the dish that is needed.
                if (_storageComponent != nullptr && !_storageComponent->IsFull()) {
                    _orderReceivedPoint = Points() ? Points()->Get([cook](const BasePointModel& point) {
                        return &point == cook->GetModel();
                    })
                                                   : nullptr;
                    SetState(WaiterState::Receive);
                } else if (CheckOrdersWithExistingResources()) {
                    SetState(WaiterState::Delivery);
                } else {
                    SetState(WaiterState::Trash);
                }
                co_return;
            }
            // Reached when no tray holds an owed dish, or when there is no order at all, as after
            // a Trash trip begun in WaitOrder. The order is only let go, not taken off the global
            // list, so TryGetOrder can pick it up again later.
            co_await Engine::WaitFrame();
            LeaveOrder();
            SetState(WaiterState::CloseOrder);
            co_return;
        }
        case WaiterState::Trash:
            if (BasePointModel* bin = TrashPoint()) {
                if (const Engine::Transform* point = bin->Point()) {
                    LookAt(point->Position());
                }
                WalkToStation(bin);
            }
            break;
        default:
            break;
    }
}

// Takes the first bin that has a view, because WalkToStation needs the view's transform to walk
// to. Update also calls this before choosing Trash from WaitOrder.
BasePointModel* UnitWaiterComponent::TrashPoint() const {
    const auto points = Points();
    if (!points) {
        return nullptr;
    }
    for (const auto& point : points->GetPoints(PointType::TrashBin)) {
        if (point->View() != nullptr) {
            return point.get();
        }
    }
    return nullptr;
}

void UnitWaiterComponent::WalkToStation(BasePointModel* station) {
    BasePointView* view = station != nullptr ? station->View() : nullptr;
    if (view == nullptr) {
        return;
    }
    Engine::Transform* target = view->GetTransform();
    // Already on the way there: a new destination would only restart the path.
    if (_target.Get() == target) {
        return;
    }
    SetDestinationTo(target);
}

// Remembers the transform for the "already on the way" tests, but reads its position only once, so
// a target that moves later is not followed. The overload for a bare position leaves _target
// alone, so its callers must reset it themselves.
void UnitWaiterComponent::SetDestinationTo(Engine::Transform* target) {
    _target = Engine::Ref<Engine::Transform>(target);
    if (target != nullptr) {
        SetDestinationTo(target->Position());
    }
}

void UnitWaiterComponent::SetDestinationTo(const glm::vec3& position) {
    if (Engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetDestination(position);
        // WaitOrder stops the agent on arrival, so each new destination has to release it again.
        agent->SetStopped(false);
    }
    if (UnitView* view = Model()->View()) {
        view->SetAnimatorFloat(AnimationFloat::MoveSpeed, 0.5f);
    }
}

// Without an agent the waiter counts as arrived, so the states that wait for the end of a walk
// still move on. While a path is pending the remaining distance does not yet describe the new trip
// and is not used.
bool UnitWaiterComponent::Arrived() const {
    const Engine::NavMeshAgent* agent = _agent.Get();
    return agent == nullptr || (!agent->PathPending() && agent->RemainingDistance() < ARRIVAL);
}

bool UnitWaiterComponent::StackHoldsOrderItems() const {
    if (!_currentOrder || _storageComponent == nullptr) {
        return false;
    }
    return std::any_of(
        _currentOrder->Items.begin(), _currentOrder->Items.end(),
        [this](const Order::Entry& entry) { return _storageComponent->HasItems(entry.Key, 1); });
}

// Picks the first order in list order that still owes a kind found on the stack; one matching item
// is enough, and the current order gets no preference. If order 1 owes only A, order 2 owes B and
// the stack holds B, the waiter switches to order 2. When nothing matches, the current order stays
// as it was.
bool UnitWaiterComponent::CheckOrdersWithExistingResources() {
    GlobalOrderList::OrderPtr found;
    for (const auto& order : GlobalOrderList::Orders()) {
        const bool owed =
            std::any_of(order->Items.begin(), order->Items.end(), [this](const Order::Entry& entry) {
                return entry.Value > 0 && _storageComponent != nullptr &&
                       _storageComponent->HasItems(entry.Key, 1);
            });
        if (owed) {
            found = order;
            break;
        }
    }
    if (found) {
        if (_currentOrder && _currentOrder->Id != found->Id) {
            Engine::Log::Info("=> CheckOrdersWithExistingResources, change order: {0} => {1}",
                              _currentOrder->Id, found->Id);
        } else {
            Engine::Log::Info("=> CheckOrdersWithExistingResources, get order: => {0}", found->Id);
        }
        if (_currentOrder != found) {
            TakeOrder(found);
        }
    }
    Engine::Log::Info("=> CheckOrdersWithExistingResources, result = {0}", found ? "True" : "False");
    return static_cast<bool>(found);
}

// Gathers the kinds lying on trays right now, then takes the first order that owes one of them. An
// order whose dishes are all still missing is passed over, so a later one can be served before it.
bool UnitWaiterComponent::TryGetOrder() {
    std::vector<CollectableItemType> offered;
    for (const auto& weak : _cooks) {
        if (const auto cook = weak.lock()) {
            if (const auto* tray = cook->GetComponent<CookOutComponent>();
                tray != nullptr && !tray->IsEmpty()) {
                offered.push_back(tray->OutResourceType());
            }
        }
    }
    for (const auto& order : GlobalOrderList::Orders()) {
        for (const Order::Entry& entry : order->Items) {
            if (entry.Value > 0 && std::find(offered.begin(), offered.end(), entry.Key) != offered.end()) {
                TakeOrder(order);
                return true;
            }
        }
    }
    return false;
}

// Goes through the owed entries in the order's own sequence, so the first owed dish that is ready
// decides which kitchen is visited.
CookOutComponent* UnitWaiterComponent::GetNotEmptyCook() {
    if (!_currentOrder) {
        return nullptr;
    }
    Engine::Log::Info("=> GetNotEmptyCook");
    for (const Order::Entry& entry : _currentOrder->Items) {
        if (entry.Value == 0) {
            continue;
        }
        for (const auto& weak : _cooks) {
            const auto cook = weak.lock();
            auto* tray = cook ? cook->GetComponent<CookOutComponent>() : nullptr;
            if (tray != nullptr && tray->OutResourceType() == entry.Key && !tray->IsEmpty()) {
                return tray;
            }
        }
    }
    return nullptr;
}

// LeaveOrder must come first: it uses the old hook id, which the next lines overwrite. The
// argument must not be a reference to _currentOrder itself, because LeaveOrder resets that before
// it is copied.
void UnitWaiterComponent::TakeOrder(const GlobalOrderList::OrderPtr& order) {
    LeaveOrder();
    _currentOrder = order;
    _orderUpdateHook = order->OnOrderUpdate.Add([this](Order& updated) { OnOrderUpdate(updated); });
}

// Can be called repeatedly and without an order. Clearing _lastCheck here keeps a result found for
// one order from sending the waiter off for the next.
void UnitWaiterComponent::LeaveOrder() {
    if (_currentOrder) {
        _currentOrder->OnOrderUpdate.Remove(_orderUpdateHook);
    }
    _currentOrder.reset();
    _lastCheck = false;
}

void UnitWaiterComponent::OnOrderUpdate(Order& order) {
    if (!_currentOrder || _currentOrder->Id != order.Id) {
        return;
    }
    Engine::Log::Info("=> Order Update: {0}", order.ToString());
    if (!order.HasOwedItems()) {
        SetState(WaiterState::CloseOrder);
    }
}

// The order is gone from under the waiter, so whatever state it is in gives way to CloseOrder.
// Items already on the stack stay there, and WaitOrder deals with them.
void UnitWaiterComponent::OnOrderRemove(Order& order) {
    if (!_currentOrder || _currentOrder->Id != order.Id) {
        return;
    }
    Engine::Log::Info("=> Order Remove: {0}", order.ToString());
    LeaveOrder();
    SetState(WaiterState::CloseOrder);
}

void UnitWaiterComponent::LookAt(const glm::vec3& target) {
    Model()->LookAt(target, 0.0f);
}

void UnitWaiterComponent::Update(float /*deltaTime*/) {
    const Engine::NavMeshAgent* agent = _agent.Get();
    const bool pending = agent != nullptr && agent->PathPending();
    const bool stackEmpty = _storageComponent == nullptr || _storageComponent->IsEmpty();
    const auto stopWalking = [this] {
        if (UnitView* view = Model()->View()) {
            view->SetAnimatorFloat(AnimationFloat::MoveSpeed, 0.0f);
        }
    };
    switch (_state) {
        case WaiterState::WaitOrder:
            if (pending) {
                break;
            }
            if (Arrived()) {
                if (Engine::NavMeshAgent* walking = _agent.Get()) {
                    walking->SetStopped(true);
                }
                stopWalking();
            }
            // Leftovers come before new work: a new order is looked for only with an empty stack.
            // Items that some order wants are delivered, and the rest go to the bin if there is
            // one.
            if (!stackEmpty) {
                if (CheckOrdersWithExistingResources()) {
                    SetState(WaiterState::Delivery);
                } else if (TrashPoint() != nullptr) {
                    SetState(WaiterState::Trash);
                } else if (!_trashMissingLogged) {
                    // Nowhere to throw it: the waiter keeps what it carries.
                    _trashMissingLogged = true;
                    Engine::Log::Warning("No trash bin on the map: the waiter keeps its items");
                }
            } else if (TryGetOrder()) {
                Engine::Log::Info("Get Order: {0}", OrderText(_currentOrder));
                SetState(WaiterState::CheckResource);
            }
            break;
        case WaiterState::Receive:
            // At the tray once its trigger is entered, even short of the spot itself.
            if ((!pending && Arrived()) ||
                (_collectComponent != nullptr && _collectComponent->ExternalStorage() != nullptr)) {
                stopWalking();
                SetState(WaiterState::WaitResource);
            }
            break;
        case WaiterState::Delivery:
            // An emptied stack ends the trip even short of the table. If items are left on arrival
            // and some order still wants one, Delivery is entered again, which walks to the table
            // of the order just chosen or stays put if it is the same table.
            if (!pending && (Arrived() || stackEmpty)) {
                stopWalking();
                if (stackEmpty || !CheckOrdersWithExistingResources()) {
                    SetState(WaiterState::CheckResource);
                } else {
                    SetState(WaiterState::Delivery);
                }
            }
            break;
        case WaiterState::Trash:
            if (pending) {
                break;
            }
            // The current order survives a Trash trip that began in CheckResource, so going back
            // there resumes it with the stack as it is now.
            if (stackEmpty) {
                SetState(WaiterState::CheckResource);
            } else if (Arrived()) {
                stopWalking();
                Engine::Log::Info("Trash => CheckResource");
                SetState(WaiterState::CheckResource);
            }
            break;
        default:
            break;
    }
}

// The routine is cancelled first, so that it does not resume after the order has been let go.
void UnitWaiterComponent::End() {
    _routine.Cancel();
    GlobalOrderList::OnOrderRemove().Remove(_orderRemoveHook);
    LeaveOrder();
    BaseComponentOf::End();
}

}  // namespace Game::Scripts
