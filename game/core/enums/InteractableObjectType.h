/*
 * Numbers the objects on the tiles in spaced groups and pairs each with its name as text. The
 * values have gaps and run up to 100, so they do not serve as dense array indices.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Kinds of objects that stand on the ground tiles. Stored and exchanged as its 32-bit integer value.
enum class InteractableObjectType : std::int32_t {
    None = 0,
    // Wood, stone and iron share one pattern: the sizes are consecutive and each material starts
    // 10 above the one before, so MiddleWood is 6, MiddleStone 16 and MiddleIron 26.
    SmallWood = 5,
    MiddleWood = 6,
    BigWood = 7,
    SmallStone = 15,
    MiddleStone = 16,
    BigStone = 17,
    SmallIron = 25,
    MiddleIron = 26,
    BigIron = 27,
    Fish = 35,
    NightFish = 36,
    // Creatures take 50 to 52, apart from the resources.
    NeutralMob = 50,
    DayEnemy = 51,
    NightEnemy = 52,
    NPC = 100
};
FRONTIER_ENUM(
    InteractableObjectType, {InteractableObjectType::None, "None"},
    {InteractableObjectType::SmallWood, "SmallWood"}, {InteractableObjectType::MiddleWood, "MiddleWood"},
    {InteractableObjectType::BigWood, "BigWood"}, {InteractableObjectType::SmallStone, "SmallStone"},
    {InteractableObjectType::MiddleStone, "MiddleStone"}, {InteractableObjectType::BigStone, "BigStone"},
    {InteractableObjectType::SmallIron, "SmallIron"}, {InteractableObjectType::MiddleIron, "MiddleIron"},
    {InteractableObjectType::BigIron, "BigIron"}, {InteractableObjectType::Fish, "Fish"},
    {InteractableObjectType::NightFish, "NightFish"}, {InteractableObjectType::NeutralMob, "NeutralMob"},
    {InteractableObjectType::DayEnemy, "DayEnemy"}, {InteractableObjectType::NightEnemy, "NightEnemy"},
    {InteractableObjectType::NPC, "NPC"})

}  // namespace Game::Scripts
