/*
 * Numbers the kinds of stations and pairs each number with its text name. The type is also half of
 * a StationKey, which names a station by kind and id together, so two stations of one kind differ
 * only by id.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Kinds of stations. Stored and exchanged as its 32-bit integer value.
enum class PointType : std::int32_t {
    // StationKey starts with this value, so a key nobody filled in names no real kind. The numbers
    // are stored, so new kinds go after 18 and existing ones keep theirs.
    None = 0,
    UpgradePlayer = 1,
    Fisherman = 2,
    TrashBin = 3,
    VegetableFarm = 4,
    DinosaurNest = 5,
    Table = 6,
    Cook = 7,
    CookOut = 8,
    Delivery = 9,
    Waiter = 10,
    UpgradeLevel = 11,
    NextLevel = 12,
    Army = 13,
    BuyMobComponent = 14,
    Turret = 15,
    UpgradeTools = 16,
    Campfire = 17,
    Towers = 18
};
FRONTIER_ENUM(PointType, {PointType::None, "None"}, {PointType::UpgradePlayer, "UpgradePlayer"},
              {PointType::Fisherman, "Fisherman"}, {PointType::TrashBin, "TrashBin"},
              {PointType::VegetableFarm, "VegetableFarm"}, {PointType::DinosaurNest, "DinosaurNest"},
              {PointType::Table, "Table"}, {PointType::Cook, "Cook"}, {PointType::CookOut, "CookOut"},
              {PointType::Delivery, "Delivery"}, {PointType::Waiter, "Waiter"},
              {PointType::UpgradeLevel, "UpgradeLevel"}, {PointType::NextLevel, "NextLevel"},
              {PointType::Army, "Army"}, {PointType::BuyMobComponent, "BuyMobComponent"},
              {PointType::Turret, "Turret"}, {PointType::UpgradeTools, "UpgradeTools"},
              {PointType::Campfire, "Campfire"}, {PointType::Towers, "Towers"})

}  // namespace Game::Scripts
