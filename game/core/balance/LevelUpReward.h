#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/balance/ResourceValue.h"

namespace Game::Scripts {

// The rewards of one player level, claimed in the level-up window.
struct LevelUpReward {
    int Level = 0;
    std::vector<ResourceValue> Rewards;

    // The game looks records up by this field; the import rejects a repeated key.
    static constexpr std::string_view SHEET_KEY = "Level";
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(LevelUpReward, Level), FRONTIER_FIELD(LevelUpReward, Rewards)};
    }
};

}  // namespace Game::Scripts
