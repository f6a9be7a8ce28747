/*
 * Checks random draws: integer and float ranges, picks from a list and picks by weight. The
 * fixture seeds the shared generator before each of its tests, so a test sees the same sequence
 * whichever tests ran before it. The walk that turns a draw into an index is first tested without
 * randomness, on draws chosen by hand, and the seeded weighted pick is then judged by its
 * distribution.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/tools/Random.h"
#include "framework/tools/RandomizedByWeightWrapper.h"

namespace {

using GeneralTools::Tools::Random;
using GeneralTools::Tools::RandomizedByWeightWrapper;

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::SetSeed(20261227); }
};

// Min and Max are the arguments of the call, with Max exclusive: 0 and 5 must give 0 to 4. Lowest
// and Highest are the values that must actually turn up.
struct IntRange {
    const char* Name;
    int Min;
    int Max;
    int Lowest;   // inclusive
    int Highest;  // inclusive
};

class RandomRangeTest : public RandomTest, public ::testing::WithParamInterface<IntRange> {};

TEST_P(RandomRangeTest, StaysWithinItsBoundsAndReachesBoth) {
    const IntRange& row = GetParam();
    // The trackers start at the opposite ends, so in a range of several values they reach the
    // expected bounds only if those values are really drawn.
    int lowest = row.Highest;
    int highest = row.Lowest;
    // The widest range here has five values, so the chance that 2000 fair draws miss one of them
    // is negligible.
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(row.Min, row.Max);
        ASSERT_GE(value, row.Lowest);
        ASSERT_LE(value, row.Highest);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_EQ(lowest, row.Lowest);
    EXPECT_EQ(highest, row.Highest);
}

// Equal bounds return that bound even though Max is otherwise exclusive. Reversed bounds are
// swapped first, so 5 and 2 act as 2 and 5 and give 2 to 4.
INSTANTIATE_TEST_SUITE_P(Cases, RandomRangeTest,
                         ::testing::Values(IntRange{"Plain", 0, 5, 0, 4}, IntRange{"Negative", -3, 2, -3, 1},
                                           IntRange{"Equal", 3, 3, 3, 3},
                                           IntRange{"MinAboveMaxSwaps", 5, 2, 2, 4}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RandomTest, FloatValuesLieInTheUnitRange) {
    for (int i = 0; i < 10000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        // Unlike the integer form, the float form may return its upper bound, so both ends are
        // accepted.
        const float ranged = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LE(ranged, 3.0f);
    }
}

// An empty list gives the value-initialised element, 0 for int and null for a shared pointer, so a
// caller cannot tell an empty list from a drawn 0.
TEST_F(RandomTest, RandomValueOfAnEmptyListIsTheEmptyValue) {
    EXPECT_EQ(Random::RandomValue(std::vector<int>{}), 0);
    EXPECT_EQ(Random::RandomValue(std::vector<std::shared_ptr<int>>{}), nullptr);
    const std::vector<int> one{7};
    EXPECT_EQ(Random::RandomValue(one), 7);
}

// R is the drawn point on the line of summed weights, and Expected is the index of the item it
// falls on.
struct Draw {
    const char* Name;
    std::vector<float> Weights;
    float R;
    int Expected;
};

class WeightedWalkTest : public ::testing::TestWithParam<Draw> {};

// For weights 1, 0, 2 and a draw of 1.0001, the first item leaves 0.0001, the zero weight does not
// cover that, and the third item does, which gives index 2.
TEST_P(WeightedWalkTest, PicksTheFirstItemWhoseWeightCoversTheRest) {
    EXPECT_EQ(Random::IndexForDraw(GetParam().Weights, GetParam().R), GetParam().Expected);
}

// 1 + 1.5 * 2^-24 rounds up to 1 + 2^-23 in float, so a draw of exactly the total is not covered by the last
// weight: the walk runs out and must still name a real item.
const float TINY = 1.5f * std::ldexp(1.0f, -24);

// A weight equal to what is left still covers it. That is why a draw of 0 takes the first item
// even when its weight is 0, and a draw of 1 stays on a first weight of 1.
INSTANTIATE_TEST_SUITE_P(Cases, WeightedWalkTest,
                         ::testing::Values(Draw{"ZeroDrawTakesTheFirst", {0.0f, 5.0f}, 0.0f, 0},
                                           Draw{"UpToFirstWeight", {1.0f, 0.0f, 2.0f}, 1.0f, 0},
                                           Draw{"ZeroWeightIsPassedOver", {1.0f, 0.0f, 2.0f}, 1.0001f, 2},
                                           Draw{"WholeTotal", {1.0f, 0.0f, 2.0f}, 3.0f, 2},
                                           Draw{"TotalRoundedAboveTheWalk", {1.0f, TINY}, 1.0f + TINY, 1},
                                           Draw{"NoWeights", {}, 0.0f, -1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RandomTest, WeightedPickFollowsTheWeights) {
    // Chi-squared goodness of fit, seeded: with 3 degrees of freedom, 16.27 is the 0.1% critical value, so
    // a correct draw fails only for a seed change that lands in the tail.
    const std::vector<float> weights{1.0f, 2.0f, 3.0f, 4.0f, 0.0f};
    constexpr int DRAWS = 20000;
    std::vector<int> counts(weights.size(), 0);
    for (int i = 0; i < DRAWS; ++i) {
        const int index = Random::GetRandomItemIndex(weights);
        // These must be assertions that stop the test, because the index is used on counts right
        // after.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, static_cast<int>(weights.size()));
        ++counts[static_cast<size_t>(index)];
    }
    EXPECT_EQ(counts[4], 0) << "a zero weight after the first item is never picked";
    double chiSquared = 0.0;
    // The fifth item is left out because its expected count of 0 would be a division by zero. The
    // four remaining cells give the 3 degrees of freedom.
    for (size_t i = 0; i < 4; ++i) {
        // The weights add up to 10, so the expected counts are 2000, 4000, 6000 and 8000.
        const double expected = DRAWS * weights[i] / 10.0;
        chiSquared += (counts[i] - expected) * (counts[i] - expected) / expected;
    }
    EXPECT_LT(chiSquared, 16.27);
}

// The weighted pick accepts items held by value as well as through shared pointers, and both forms
// are used here.
TEST_F(RandomTest, WeightedItemsGiveTheirWeights) {
    const std::vector<RandomizedByWeightWrapper> items{RandomizedByWeightWrapper(0.0f),
                                                       RandomizedByWeightWrapper(1.0f)};
    const std::vector<std::shared_ptr<RandomizedByWeightWrapper>> pointers{
        std::make_shared<RandomizedByWeightWrapper>(5.0f)};
    for (int i = 0; i < 100; ++i) {
        const int index = Random::GetRandomItemIndex(items);
        // Index 0 is allowed in spite of its zero weight, since a draw of exactly 0 takes the
        // first item.
        ASSERT_TRUE(index == 1 || index == 0);
    }
    EXPECT_EQ(Random::GetRandomItem(pointers), pointers[0]);
    // With nothing to pick, the index form answers -1 and the item form null.
    EXPECT_EQ(Random::GetRandomItemIndex(std::vector<RandomizedByWeightWrapper>{}), -1);
    EXPECT_EQ(Random::GetRandomItem(std::vector<std::shared_ptr<RandomizedByWeightWrapper>>{}), nullptr);
}

}  // namespace
