/*
 * A record that is read through getters and has no setters; outside code reaches the private
 * members through these and the field list.
 */
#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "game/core/enums/ItemClass.h"
#include "game/core/enums/ItemType.h"

namespace Game::Scripts {

// A decorative item (not held by the balance).
class ItemConfig {
public:
    ItemClass Class() const { return _class; }
    ItemType Type() const { return _type; }
    float CollectDelay() const { return _collectDelay; }
    float Cost() const { return _cost; }
    int Weight() const { return _weight; }

    // Has to be a member of the class to name the private fields. They may be declared further
    // down, since a member function's body sees the whole class.
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(ItemConfig, _class), FRONTIER_FIELD(ItemConfig, _type),
                          FRONTIER_FIELD(ItemConfig, _collectDelay), FRONTIER_FIELD(ItemConfig, _cost),
                          FRONTIER_FIELD(ItemConfig, _weight)};
    }

private:
    ItemClass _class{};
    ItemType _type{};
    float _collectDelay = 0;
    float _cost = 0;
    int _weight = 0;
};

}  // namespace Game::Scripts
