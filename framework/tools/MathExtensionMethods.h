#pragma once

#include <cmath>
#include <cstdlib>

namespace GeneralTools::Tools {

// Float and integer helpers.
class MathExtensionMethods {
public:
    // The precision that callers of EqualTo pass.
    static constexpr float PRECISION = 1e-6f;

    // True when the absolute difference is strictly below precision.
    static bool EqualTo(float a, float b, float precision) { return std::abs(a - b) < precision; }
    static bool EqualTo(double a, double b, double precision) { return std::abs(a - b) < precision; }

    static float Abs(float a) { return std::abs(a); }
    static int Abs(int a) { return std::abs(a); }
    static double Abs(double a) { return std::abs(a); }

    // The upper bound is tested first: with min above max the result is max.
    static float Clamp(float value, float min, float max) {
        return value > max ? max : (value < min ? min : value);
    }
    static double Clamp(double value, double min, double max) {
        return value > max ? max : (value < min ? min : value);
    }
    // value clamped to [-range, range].
    static float ClampRange(float value, float range) { return Clamp(value, -range, range); }
    // value + delta, clamped to [-range, range].
    static float IncInRange(float value, float delta, float range) {
        return ClampRange(value + delta, range);
    }

    // -1 for a negative value, else 1 (0 gives 1).
    static int Positiveness(float a) { return a < 0.0f ? -1 : 1; }
    // True when both are negative or both are 0 or more.
    static bool SamePositiveness(int a, int b) { return (a < 0) == (b < 0); }
    static bool SamePositiveness(float a, float b) { return (a < 0.0f) == (b < 0.0f); }

    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
};

}  // namespace GeneralTools::Tools
