#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Fields.h"
#include "game/core/enums/GameParamType.h"

namespace Game::Scripts {

// The value of a parameter (or a price, or the experience of a level) at a level.
struct MathProgression {
    GameParamType Param{};
    float BaseValue = 0;
    float AddedValue = 0;
    // Caps the number of increments, not the level.
    int MaxLevel = 0;

    // BaseValue + AddedValue * min(level - 1, MaxLevel): with MaxLevel 5, levels 6, 7, ... all give
    // BaseValue + 5 * AddedValue; level 0 gives BaseValue - AddedValue.
    float GetValue(int level) const;

    static constexpr std::string_view SHEET_KEY = "Param";
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(MathProgression, Param), FRONTIER_FIELD(MathProgression, BaseValue),
                          FRONTIER_FIELD(MathProgression, AddedValue),
                          FRONTIER_FIELD(MathProgression, MaxLevel)};
    }
};

}  // namespace Game::Scripts
