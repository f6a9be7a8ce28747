#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Kinds of carried and stored items. Stored and exchanged as its 32-bit integer value.
enum class CollectableItemType : std::int32_t {
    None = 0,
    Food = 1,
    Wood = 2,
    Stone = 3,
    Iron = 4,
    Fish = 5,
    Skins = 6
};
FRONTIER_ENUM(CollectableItemType, {CollectableItemType::None, "None"}, {CollectableItemType::Food, "Food"},
              {CollectableItemType::Wood, "Wood"}, {CollectableItemType::Stone, "Stone"},
              {CollectableItemType::Iron, "Iron"}, {CollectableItemType::Fish, "Fish"},
              {CollectableItemType::Skins, "Skins"})

}  // namespace Game::Scripts
