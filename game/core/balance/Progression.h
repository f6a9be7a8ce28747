#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "game/core/enums/GameParamType.h"

namespace Game::Scripts {

// A geometric or linear progression (not held by the balance): Base * K1^p + K2 * (K1^p - 1) / (K1 - 1)
// with p = level - 1 (Base + K2 * p when K1 is 1), the level capped at LevelCap when that is above 0.
struct Progression {
    GameParamType Type{};
    float Base = 0;
    float K1 = 0;
    float K2 = 0;
    int LevelCap = 0;
    bool Round = false;
    int Digits = 0;

    // With Round: Digits > 0 rounds to that many decimals (halves away from zero); otherwise, unless
    // dontRound, to an integer (halves to even).
    double GetValue(int level, bool dontRound) const;
    // The same with startValue in place of Base.
    double GetValue(int level, float startValue, bool dontRound) const;
    // GetValue(level, false) with its mantissa of a power of 1000 truncated.
    double GetRoundedValue(int level) const;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Progression, Type),     FRONTIER_FIELD(Progression, Base),
                          FRONTIER_FIELD(Progression, K1),       FRONTIER_FIELD(Progression, K2),
                          FRONTIER_FIELD(Progression, LevelCap), FRONTIER_FIELD(Progression, Round),
                          FRONTIER_FIELD(Progression, Digits)};
    }
};

}  // namespace Game::Scripts
