/*
 * Computes a progression's value: cap the level, apply the linear or geometric formula, then round
 * if the record asks for it.
 */
#include "game/core/balance/Progression.h"

#include <cmath>

#include "game/core/numbers/MathModel.h"

namespace Game::Scripts {

namespace {
constexpr float ONE_PRECISION = 1e-6f;
}

double Progression::GetValue(int level, float startValue, bool dontRound) const {
    const int capped = (LevelCap > 0 && LevelCap < level) ? LevelCap : level;
    const int p = capped - 1;
    double value = 0;
    // With K1 this close to 1 the geometric formula would divide by almost zero.
    if (std::fabs(K1 - 1.0f) < ONE_PRECISION) {
        value = static_cast<double>(startValue) + static_cast<double>(K2) * p;
    } else {
        const float c = std::pow(K1, static_cast<float>(p));
        // With startValue 10, K1 2 and K2 3, level 3 has c = 4 and gives 40 + 9 = 49.
        value = static_cast<double>(startValue) * c + static_cast<double>(K2) * (c - 1.0f) / (K1 - 1.0f);
    }
    if (!Round) {
        return value;
    }
    // Tested before dontRound, which therefore has no effect when Digits is above 0.
    if (Digits > 0) {
        const double scale = std::pow(10.0, Digits);
        return std::round(value * scale) / scale;
    }
    return dontRound ? value : std::nearbyint(value);
}

double Progression::GetValue(int level, bool dontRound) const {
    return GetValue(level, Base, dontRound);
}

double Progression::GetRoundedValue(int level) const {
    return MathModel::GetRoundedValue(GetValue(level, false));
}

}  // namespace Game::Scripts
