/*
 * Checks the scalar, direction and vector helpers against fixed expected values. Clamp runs from a
 * table, each row once in float and once in double, while the other helpers are called directly
 * with literals picked for their edge cases. The tests share no state, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/tools/MathExtensionMethods.h"
#include "framework/tools/UsefulExtensionsMethods.h"
#include "framework/tools/VectorExtensionMethods.h"

namespace {

using GeneralTools::Tools::Direction;
using GeneralTools::Tools::MathExtensionMethods;
using GeneralTools::Tools::UsefulExtensionsMethods;
using GeneralTools::Tools::VectorExtensionMethods;

// The rows hold whole numbers, which float and double store exactly, so the results can be
// compared with plain equality.
struct ClampCase {
    const char* Name;
    float Value;
    float Min;
    float Max;
    float Expected;
};

class ClampTest : public ::testing::TestWithParam<ClampCase> {};

// The order of the two tests shows only when Min is above Max: with 5, 10 and 0 the value exceeds
// Max and gives 0, while testing the lower bound first would give 10.
TEST_P(ClampTest, TestsTheUpperBoundFirst) {
    const ClampCase& row = GetParam();
    EXPECT_EQ(MathExtensionMethods::Clamp(row.Value, row.Min, row.Max), row.Expected);
    EXPECT_EQ(MathExtensionMethods::Clamp(double{row.Value}, double{row.Min}, double{row.Max}),
              double{row.Expected});
}

INSTANTIATE_TEST_SUITE_P(Cases, ClampTest,
                         ::testing::Values(ClampCase{"Inside", 5, 0, 10, 5},
                                           ClampCase{"Above", 11, 0, 10, 10},
                                           ClampCase{"Below", -1, 0, 10, 0},
                                           ClampCase{"MinAboveMaxGivesMax", 5, 10, 0, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MathExtensionMethodsTest, SignsAndPrecision) {
    EXPECT_FALSE(MathExtensionMethods::EqualTo(0.0f, 1e-6f, MathExtensionMethods::PRECISION))
        << "the difference must be strictly below the precision";
    EXPECT_TRUE(MathExtensionMethods::EqualTo(0.0, 5e-7, 1e-6));
    // Zero counts as positive, so it differs in sign from -1 and agrees with another zero.
    EXPECT_FALSE(MathExtensionMethods::SamePositiveness(0, -1));
    EXPECT_TRUE(MathExtensionMethods::SamePositiveness(0, 0));
    EXPECT_TRUE(MathExtensionMethods::SamePositiveness(-2.0f, -0.5f));
    EXPECT_EQ(MathExtensionMethods::Positiveness(0.0f), 1);
    EXPECT_EQ(MathExtensionMethods::Positiveness(-0.1f), -1);
    // 0.8 + 0.5 = 1.3 passes the top of 1.0, and the result stops there instead of wrapping.
    EXPECT_EQ(MathExtensionMethods::IncInRange(0.8f, 0.5f, 1.0f), 1.0f);
    // One limit bounds both sides: with 2, the value -3 comes back as -2.
    EXPECT_EQ(MathExtensionMethods::ClampRange(-3.0f, 2.0f), -2.0f);
    // Rounding goes towards minus infinity; a plain cast to int would give -1.
    EXPECT_EQ(MathExtensionMethods::FloorToInt(-1.5f), -2);
    EXPECT_EQ(MathExtensionMethods::CeilToInt(1.2f), 2);
}

TEST(UsefulExtensionsMethodsTest, DirectionsAndVectors) {
    EXPECT_EQ(UsefulExtensionsMethods::ToVec2(Direction::Up), glm::vec2(0, 1));
    EXPECT_EQ(UsefulExtensionsMethods::ToVec2(Direction::Right), glm::vec2(1, 0));
    EXPECT_EQ(UsefulExtensionsMethods::ToVec2(Direction::Down), glm::vec2(0, -1));
    EXPECT_EQ(UsefulExtensionsMethods::ToVec3(Direction::Left), glm::vec3(-1, 0, 0));
    EXPECT_EQ(UsefulExtensionsMethods::ToVec2(Direction::None), glm::vec2(0));
    EXPECT_TRUE(UsefulExtensionsMethods::IsVertical(Direction::Down));
    EXPECT_FALSE(UsefulExtensionsMethods::IsVertical(Direction::Left));
    // The cast gives the null a character pointer type, so this checks the C string form and not
    // the std::string one.
    EXPECT_TRUE(UsefulExtensionsMethods::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(UsefulExtensionsMethods::IsNullOrEmpty(std::string("a")));
    // Each component rounds towards plus infinity, so -1.5 becomes -1 and not -2.
    EXPECT_EQ(VectorExtensionMethods::Ceil({1.2f, -1.5f}), glm::vec2(2, -1));
    EXPECT_EQ(VectorExtensionMethods::Divide({3, 6}, 3), glm::vec2(1, 2));
}

}  // namespace
