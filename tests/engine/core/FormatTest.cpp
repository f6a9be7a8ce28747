/*
 * Checks the text the engine gives numbers, both straight from ToText and through the placeholders
 * of Format. A table of cases drives one parameterised test, where each row picks the float or the
 * double overload and states the exact text expected. A separate test then shows that Format
 * writes a float and an int in the same way.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Format.h"

namespace {

struct NumberCase {
    const char* Name;
    double Value;
    // Narrows Value to float before the call. 0.1 then has to give "0.1", not the longer digits
    // that appear when the nearest float is widened back to double.
    bool AsFloat;
    std::string Expected;
};

class NumberTextTest : public testing::TestWithParam<NumberCase> {};

// Numbers read back as the same value and never in exponent form, at any size.
TEST_P(NumberTextTest, WritesEveryDigitWithoutAnExponent) {
    const NumberCase& row = GetParam();
    const std::string text =
        row.AsFloat ? Engine::ToText(static_cast<float>(row.Value)) : Engine::ToText(row.Value);
    EXPECT_EQ(text, row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberTextTest,
                         testing::Values(NumberCase{"MillionAndAQuarter", 1250000.0, true, "1250000"},
                                         NumberCase{"SevenDigits", 1234567.0, true, "1234567"},
                                         NumberCase{"TenFloatDigits", 3000000000.0, true, "3000000000"},
                                         NumberCase{"FloatFraction", 0.1, true, "0.1"},
                                         NumberCase{"Negative", -2.5, true, "-2.5"},
                                         NumberCase{"Zero", 0.0, true, "0"},
                                         NumberCase{"Whole", 42.0, true, "42"},
                                         NumberCase{"SmallFraction", 0.000125, true, "0.000125"},
                                         NumberCase{"DoubleDigits", 1234567.891, false, "1234567.891"},
                                         NumberCase{"TwentyOneDigits", 1e20, false, "100000000000000000000"}),
                         [](const testing::TestParamInfo<NumberCase>& info) { return info.param.Name; });

// The float has a whole value, so its text carries no ".0", unlike the JSON writer's text for
// whole floats.
TEST(FormatTest, PlaceholdersTakeTheNumberTexts) {
    EXPECT_EQ(Engine::Format("{0} of {1}", 1250000.0f, 7), "1250000 of 7");
}

}  // namespace
