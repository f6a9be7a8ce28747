/*
 * Draws random floats, integers and weighted indexes from one shared generator. The float Range
 * scales Value, which scales Next, while the int Range hands the generator to a standard
 * distribution. A weighted draw takes a float Range over the total weight and lets IndexForDraw
 * turn it into an index.
 */
#include "framework/tools/Random.h"

#include <chrono>
#include <random>
#include <utility>

namespace GeneralTools::Tools {
namespace {

constexpr uint32_t INT_BOUND = 2147483647u;  // the exclusive bound of Next

std::mt19937& Generator() {
    static std::mt19937 generator(
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

// The next integer from 0 (inclusive) to 2147483647 (exclusive).
uint32_t Next() {
    for (;;) {
        // The shift leaves 31 bits, 0 to 2147483647. The top value is drawn again, which keeps the
        // others equally likely.
        const uint32_t value = Generator()() >> 1;
        if (value < INT_BOUND) {
            return value;
        }
    }
}

}  // namespace

float Random::Value() {
    return static_cast<float>(Next()) * (1.0f / 2147483648.0f);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (min == max) {
        return min;
    }
    if (min > max) {
        std::swap(min, max);
    }
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int64_t> distribution(min, static_cast<int64_t>(max) - 1);
    return static_cast<int>(distribution(Generator()));
}

int Random::GetRandomItemIndex(const std::vector<float>& weights) {
    if (weights.empty()) {
        return -1;
    }
    float total = 0.0f;
    for (float weight : weights) {
        total += weight;
    }
    return IndexForDraw(weights, Range(0.0f, total));
}

int Random::IndexForDraw(const std::vector<float>& weights, float draw) {
    if (weights.empty()) {
        return -1;
    }
    float passed = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        // With weights 1, 2, 1 and a draw of 2.5, item 0 fails (1 < 2.5), passed becomes 1 and
        // item 1 is taken (2 >= 1.5).
        if (weights[i] >= draw - passed) {
            return static_cast<int>(i);
        }
        passed += weights[i];
    }
    // Rounding can leave the running sum short of a draw at the very top of the total.
    for (size_t i = weights.size(); i-- > 0;) {
        if (weights[i] > 0.0f) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(weights.size()) - 1;
}

void Random::SetSeed(uint64_t seed) {
    // Seeds that share their low 32 bits give the same sequence.
    Generator().seed(static_cast<std::mt19937::result_type>(seed));
}

}  // namespace GeneralTools::Tools
