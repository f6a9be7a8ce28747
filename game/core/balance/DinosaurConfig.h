/*
 * A plain settings record with a list of its fields for generic code.
 */
#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "game/core/enums/CollectableItemType.h"
#include "game/core/enums/DinosaurType.h"

namespace Game::Scripts {

// Dinosaur settings (not held by the balance).
struct DinosaurConfig {
    // The empty braces set the enum to its zero value, so a record that was never filled does not
    // hold an indeterminate type.
    DinosaurType Type{};
    CollectableItemType FoodType{};
    int Hunger = 0;
    float IncreaseSizePerFood = 0.1f;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(DinosaurConfig, Type), FRONTIER_FIELD(DinosaurConfig, FoodType),
                          FRONTIER_FIELD(DinosaurConfig, Hunger),
                          FRONTIER_FIELD(DinosaurConfig, IncreaseSizePerFood)};
    }
};

}  // namespace Game::Scripts
