#pragma once

#include <string>
#include <vector>

#include "framework/events/Event.h"
#include "framework/tools/KeyValuePair.h"
#include "game/core/enums/CollectableItemType.h"

namespace Game::Scripts {

class BasePointModel;

// A table's order: each dish kind with the number still to serve, in the order the table chose them.
class Order {
public:
    using Entry = GeneralTools::Tools::KeyValuePair<CollectableItemType, int>;

    Order(BasePointModel* owner, std::vector<Entry> items) : Items(std::move(items)), Point(owner) {}

    // Adds value to the first entry of the kind and tells the listeners; a kind the order lacks changes
    // nothing.
    void ChangeAmount(CollectableItemType type, int value);
    void UpdateOrder() { OnOrderUpdate.Invoke(*this); }
    // Whether any dish is still owed.
    bool HasOwedItems() const;
    // "Id: {0}: " then "[Item: {0}, Amount: {1}], " per entry.
    std::string ToString() const;

    int Id = 0;
    std::vector<Entry> Items;
    // The table that placed it; the table withdraws the order before it ends.
    BasePointModel* Point;
    GeneralTools::Event<Order&> OnOrderUpdate;
};

}  // namespace Game::Scripts
