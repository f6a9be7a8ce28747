/*
 * Numbers the kinds of character view parts and pairs each with its text name. The two lists run
 * in the same order, which makes a missing entry easy to spot.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Kinds of character view parts. Stored and exchanged as its 32-bit integer value.
enum class UnitComponentType : std::int32_t {
    // Zero means no part, so UnitComponentType{} is empty. Stored integers tie each number to its
    // part: inserting an enumerator in the middle and shifting the rest would turn a stored 5 from
    // MiningComponent into another part.
    None = 0,
    CollectComponent = 1,
    StorageComponent = 2,
    AICustomerComponent = 3,
    AIEnemyComponent = 4,
    MiningComponent = 5,
    EnemyComponent = 6,
    AttackComponent = 7,
    GroupComponent = 8,
    HealthVisualComponent = 9
};
FRONTIER_ENUM(UnitComponentType, {UnitComponentType::None, "None"},
              {UnitComponentType::CollectComponent, "CollectComponent"},
              {UnitComponentType::StorageComponent, "StorageComponent"},
              {UnitComponentType::AICustomerComponent, "AICustomerComponent"},
              {UnitComponentType::AIEnemyComponent, "AIEnemyComponent"},
              {UnitComponentType::MiningComponent, "MiningComponent"},
              {UnitComponentType::EnemyComponent, "EnemyComponent"},
              {UnitComponentType::AttackComponent, "AttackComponent"},
              {UnitComponentType::GroupComponent, "GroupComponent"},
              {UnitComponentType::HealthVisualComponent, "HealthVisualComponent"})

}  // namespace Game::Scripts
