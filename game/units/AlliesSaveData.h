#pragma once

#include <tuple>

#include "engine/core/Fields.h"

namespace Game::Scripts {

// Soldier counts of a region: All is the number bought there (the soldier shop reads and writes it); Army
// is kept in the saved record but not used.
struct AlliesSaveData {
    int All = 0;
    int Army = 0;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(AlliesSaveData, All), FRONTIER_FIELD(AlliesSaveData, Army)};
    }
};

}  // namespace Game::Scripts
