#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "game/units/AlliesSaveData.h"

namespace Game::Scripts {

// The per-region record of characters: the soldiers bought and the guards still standing in the enemy
// camp (-1 while the camp is untouched).
struct UnitsSaveData {
    AlliesSaveData Allies;
    int EnemiesOnBase = -1;

    // Back to a fresh region: no soldiers, an untouched camp.
    void Clear() {
        Allies = AlliesSaveData{};
        EnemiesOnBase = -1;
    }

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(UnitsSaveData, Allies),
                          FRONTIER_FIELD(UnitsSaveData, EnemiesOnBase)};
    }
};

}  // namespace Game::Scripts
