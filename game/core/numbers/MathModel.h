#pragma once

#include <utility>

#include "framework/model/BaseModel.h"

namespace Game::Scripts {

class GameBalance;

// The model of number helpers: splits numbers into a mantissa and a power of 1000 for short number texts.
// It keeps the balance when it is initialised.
class MathModel : public GeneralTools::Model::BaseModel {
public:
    // Takes the balance, then the base initialisation.
    GeneralTools::Model::BaseModel* Init() override;

    // (value, 0) below 1000 (negative values included); otherwise the mantissa in [1, 1000) and the power
    // of 1000: 1000 gives (1, 1), 1,500,000 gives (1.5, 2). A value that is not finite comes back as
    // (value, 0).
    static std::pair<double, int> GetMantissaAndExp(double value);

    // 1000 to the power of the exponent times the mantissa truncated towards zero (12,345 gives 12,000).
    static double GetRoundedValue(double value);

private:
    static inline GameBalance* _balance = nullptr;
};

}  // namespace Game::Scripts
