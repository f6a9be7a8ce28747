/*
 * Tracks how many dishes of each kind a table is still owed. Serving lowers an entry through
 * ChangeAmount, and entries stay listed at zero, so HasOwedItems looks at the amounts instead of
 * the list's size.
 */
#include "game/world/restaurant/Order.h"

#include <algorithm>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

void Order::ChangeAmount(CollectableItemType type, int value) {
    const auto found =
        std::find_if(Items.begin(), Items.end(), [type](const Entry& entry) { return entry.Key == type; });
    if (found == Items.end()) {
        return;
    }
    found->Value += value;
    // Raised after the change, so listeners read the new amount: 2 changed by -1 shows 1.
    OnOrderUpdate.Invoke(*this);
}

bool Order::HasOwedItems() const {
    return std::any_of(Items.begin(), Items.end(), [](const Entry& entry) { return entry.Value > 0; });
}

std::string Order::ToString() const {
    std::string text = "Id: " + std::to_string(Id) + ": ";
    for (const Entry& entry : Items) {
        text += "[Item: " + std::string(Engine::EnumName(entry.Key)) +
                ", Amount: " + std::to_string(entry.Value) + "], ";
    }
    return text;
}

}  // namespace Game::Scripts
