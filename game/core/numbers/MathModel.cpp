#include "game/core/numbers/MathModel.h"

#include <cmath>

#include "game/core/balance/GameBalance.h"

namespace Game::Scripts {

GeneralTools::Model::BaseModel* MathModel::Init() {
    _balance = GameBalance::Instance();
    return BaseModel::Init();
}

std::pair<double, int> MathModel::GetMantissaAndExp(double value) {
    // An infinite value would never leave the loop below.
    if (value < 1000 || !std::isfinite(value)) {
        return {value, 0};
    }
    // The divisor grows while the next power still fits, so the largest doubles keep a finite divisor.
    double divisor = 1;
    int exponent = 0;
    while (divisor * 1000 <= value) {
        divisor *= 1000;
        ++exponent;
    }
    return {value / divisor, exponent};
}

double MathModel::GetRoundedValue(double value) {
    const auto [mantissa, exponent] = GetMantissaAndExp(value);
    return std::pow(1000.0, exponent) * std::trunc(mantissa);
}

}  // namespace Game::Scripts
