/*
 * Keeps the open orders in one static list shared by the whole game, with events for updates and
 * removals. AddOrder numbers an order, RemoveOrder finds it by pointer, and UpdateOrder checks its
 * id.
 */
#include "game/world/restaurant/GlobalOrderList.h"

#include <algorithm>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "framework/tools/Random.h"

namespace Game::Scripts {

namespace {

// The initializer registers the reset hook at program start; the stored value itself is not read.
[[maybe_unused]] const int RESET_HOOK =
    Engine::EngineLoop::AddHook(Engine::EngineLoop::Phase::Reset, [] { GlobalOrderList::Reset(); });

}  // namespace

GlobalOrderList::OrderPtr GlobalOrderList::AddOrder(OrderPtr order) {
    if (!order) {
        return order;
    }
    _orders.push_back(order);
    // Ids count up from 0 and are not reused after a removal, only after Clear.
    order->Id = _orderId++;
    Engine::Log::Info("Add Order: {0}", order->ToString());
    return order;
}

void GlobalOrderList::RemoveOrder(const OrderPtr& order) {
    const auto found = std::find(_orders.begin(), _orders.end(), order);
    if (!order || found == _orders.end()) {
        return;
    }
    // Out of the list first, so that a listener that looks for another order does not find this one.
    _orders.erase(found);
    _onOrderRemove.Invoke(*order);
    order->OnOrderUpdate.Clear();
}

void GlobalOrderList::UpdateOrder(int orderId, Order& newOrder) {
    const bool listed = std::any_of(_orders.begin(), _orders.end(),
                                    [orderId](const OrderPtr& order) { return order->Id == orderId; });
    if (listed) {
        // Listeners receive newOrder itself; the listed order is not replaced by it.
        _onOrderUpdate.Invoke(newOrder);
    }
}

GlobalOrderList::OrderPtr GlobalOrderList::GetOrder() {
    return GeneralTools::Tools::Random::RandomValue(_orders);
}

void GlobalOrderList::Clear() {
    for (const OrderPtr& order : _orders) {
        // Others may still hold these shared orders, so their subscribers are dropped explicitly.
        // No removal event is raised.
        order->OnOrderUpdate.Clear();
    }
    _orders.clear();
    _orderId = 0;
}

void GlobalOrderList::Reset() {
    Clear();
    _onOrderUpdate.Clear();
    _onOrderRemove.Clear();
}

}  // namespace Game::Scripts
