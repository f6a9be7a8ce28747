/*
 * With MaxLevel 5, level 3 takes min(2, 5) and adds AddedValue twice.
 */
#include "game/core/balance/MathProgression.h"

#include <algorithm>

namespace Game::Scripts {

float MathProgression::GetValue(int level) const {
    return BaseValue + AddedValue * static_cast<float>(std::min(level - 1, MaxLevel));
}

}  // namespace Game::Scripts
