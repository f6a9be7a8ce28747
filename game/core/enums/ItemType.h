/*
 * Gives each decorative item a fixed number and a matching text name. The enum carries the value
 * and the table after it pairs every enumerator with its own spelling, so both have to change
 * together.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Kinds of decorative items. Stored and exchanged as its 32-bit integer value.
enum class ItemType : std::int32_t {
    // Zero is the empty kind, so a value-initialised ItemType{} means no item. Because the
    // integers are stored, give a new kind an unused number; renumbering would make a stored 4
    // stop meaning Diamond.
    None = 0,
    Painting = 1,
    Footprint = 2,
    FishSkeleton = 3,
    Diamond = 4,
    Pendants = 5,
    Scroll = 6,
    Vase = 7,
    SapphireRing = 8,
    JewelOfTheDesert = 9,
    InfinityGauntlet = 10,
    Rex = 11,
    Pyramid = 12,
    Statue = 13,
    Crown = 14,
    Head = 15,
    Venus = 16,
    Art = 17,
    BlueNecklace = 18,
    RedNecklace = 19,
    GreenNecklace = 20
};
FRONTIER_ENUM(ItemType, {ItemType::None, "None"}, {ItemType::Painting, "Painting"},
              {ItemType::Footprint, "Footprint"}, {ItemType::FishSkeleton, "FishSkeleton"},
              {ItemType::Diamond, "Diamond"}, {ItemType::Pendants, "Pendants"}, {ItemType::Scroll, "Scroll"},
              {ItemType::Vase, "Vase"}, {ItemType::SapphireRing, "SapphireRing"},
              {ItemType::JewelOfTheDesert, "JewelOfTheDesert"},
              {ItemType::InfinityGauntlet, "InfinityGauntlet"}, {ItemType::Rex, "Rex"},
              {ItemType::Pyramid, "Pyramid"}, {ItemType::Statue, "Statue"}, {ItemType::Crown, "Crown"},
              {ItemType::Head, "Head"}, {ItemType::Venus, "Venus"}, {ItemType::Art, "Art"},
              {ItemType::BlueNecklace, "BlueNecklace"}, {ItemType::RedNecklace, "RedNecklace"},
              {ItemType::GreenNecklace, "GreenNecklace"})

}  // namespace Game::Scripts
