#pragma once

#include <memory>
#include <vector>

#include "framework/events/Event.h"
#include "game/world/restaurant/Order.h"

namespace Game::Scripts {

// The open orders of the restaurant's tables, in the order they were placed. Waiters read it and listen to
// its events; tables add, count down and withdraw their orders.
class GlobalOrderList {
public:
    using OrderPtr = std::shared_ptr<Order>;

    // Lists the order under the next id and returns it.
    static OrderPtr AddOrder(OrderPtr order);
    // Withdraws a listed order: tells the listeners and drops the order's own subscribers. An order that is
    // not listed raises nothing.
    static void RemoveOrder(const OrderPtr& order);
    // Raises OnOrderUpdate with newOrder when an order of that id is listed.
    static void UpdateOrder(int orderId, Order& newOrder);
    // A random open order, or none.
    static OrderPtr GetOrder();
    // Empties the list and starts the ids again at 0.
    static void Clear();

    static const std::vector<OrderPtr>& Orders() { return _orders; }
    static GeneralTools::Event<Order&>& OnOrderUpdate() { return _onOrderUpdate; }
    static GeneralTools::Event<Order&>& OnOrderRemove() { return _onOrderRemove; }

    // Forgets the orders, the ids and every subscriber (the engine loop's reset).
    static void Reset();

private:
    static inline int _orderId = 0;
    static inline std::vector<OrderPtr> _orders;
    static inline GeneralTools::Event<Order&> _onOrderUpdate;
    static inline GeneralTools::Event<Order&> _onOrderRemove;
};

}  // namespace Game::Scripts
