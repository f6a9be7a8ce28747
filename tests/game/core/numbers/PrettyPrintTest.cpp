/*
 * Checks the short text of large numbers: a value is split into a mantissa and a count of
 * thousands, the mantissa is formatted, and a localized suffix or a written exponent follows.
 * PrettyPrint keeps its suffixes in static state, so the fixture resets it around each test and
 * initialises it once texts and language are in place. The split itself is tested without any
 * texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/core/numbers/MathModel.h"
#include "game/core/numbers/PrettyPrint.h"
#include "tests/framework/localization/LocalizationTestAsset.h"

namespace {

using Game::Scripts::MathModel;
using Game::Scripts::PrettyPrint;
using GeneralTools::Localization::Language;
using GeneralTools::Localization::Localization;

class PrettyPrintTest : public testing::Test {
protected:
    // The asset member is constructed before SetUp runs, so its texts are already there when Init
    // is called.
    void SetUp() override {
        PrettyPrint::Reset();
        Localization::ApplyLanguage(Language::En);
        PrettyPrint::Init();
    }
    void TearDown() override { PrettyPrint::Reset(); }
    TestSupport::LocalizationTestAsset asset{{{"exp3", {"к", "k"}}, {"exp6", {"М", "M"}}}};
};

struct FormatCase {
    const char* name;
    double value;
    const char* expected;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class PrettyPrintFormatTest : public PrettyPrintTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(PrettyPrintFormatTest, ShortTextWithSuffix) {
    EXPECT_EQ(PrettyPrint::ToFormattedString(GetParam().value, "0.##"), GetParam().expected);
}

// Short mantissas are padded to three digits (1.5 to 1.50k, 15 to 15.0k), but longer ones are not
// cut, so 12.34k keeps four. 999999 has the mantissa 999.999, which the format rounds to 1000
// without moving on to M. Negative values are not shortened.
INSTANTIATE_TEST_SUITE_P(
    Numbers, PrettyPrintFormatTest,
    testing::Values(FormatCase{"Below1000", 999, "999"}, FormatCase{"Fraction", 12.345, "12.35"},
                    FormatCase{"Thousand", 1000, "1.00k"}, FormatCase{"TwoDecimals", 1234, "1.23k"},
                    FormatCase{"OneDecimalPadded", 1500, "1.50k"}, FormatCase{"Tens", 15000, "15.0k"},
                    FormatCase{"Hundreds", 150000, "150k"}, FormatCase{"TensWithDecimals", 12340, "12.34k"},
                    FormatCase{"MantissaRoundsUpTo1000", 999999, "1000k"},
                    FormatCase{"Millions", 2500000, "2.50M"}, FormatCase{"NoSuffixText", 4e9, "4.00e9"},
                    FormatCase{"Negative", -5000, "-5000"}, FormatCase{"Zero", 0, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrettyPrintTest, RoundedStringDropsDecimals) {
    EXPECT_EQ(PrettyPrint::ToFormattedRoundedString(1234, "0.##"), "1k");
    // The mantissa 15.6 is cut to 15, not rounded to 16.
    EXPECT_EQ(PrettyPrint::ToFormattedRoundedString(15600, "0.##"), "15k");
    EXPECT_EQ(PrettyPrint::ToFormattedRoundedString(999, "0.##"), "999");
}

TEST_F(PrettyPrintTest, SuffixesFollowTheLanguage) {
    EXPECT_EQ(PrettyPrint::ToFormattedString(1000.0, "0.##"), "1.00k");
    // No second Init follows: the suffixes must change with the language on their own.
    Localization::ApplyLanguage(Language::Ru);
    EXPECT_EQ(PrettyPrint::ToFormattedString(1000.0, "0.##"), "1.00к");
}

// A plain TEST has no text asset, and Reset drops suffixes an earlier test may have left.
TEST(PrettyPrintNoTextsTest, WithoutSuffixTextsTheExponentIsWritten) {
    PrettyPrint::Reset();
    EXPECT_EQ(PrettyPrint::ToFormattedString(1000, "0.##"), "1.00e3");
    EXPECT_EQ(PrettyPrint::ToFormattedString(4.5e12, "0.##"), "4.50e12");
}

TEST(MathModelTest, MantissaAndExponent) {
    // The exponent counts thousands, so 1000 is 1.0 with exponent 1 and 1.5e6 is 1.5 with exponent
    // 2. Negative input comes back whole with exponent 0.
    EXPECT_EQ(MathModel::GetMantissaAndExp(1000), std::make_pair(1.0, 1));
    EXPECT_EQ(MathModel::GetMantissaAndExp(-2e6), std::make_pair(-2e6, 0));
    const auto [mantissa, exponent] = MathModel::GetMantissaAndExp(999999);
    EXPECT_DOUBLE_EQ(mantissa, 999.999);
    EXPECT_EQ(exponent, 1);
    EXPECT_EQ(MathModel::GetMantissaAndExp(1.5e6), std::make_pair(1.5, 2));
    // The mantissa 12.345 loses its decimals and is scaled back: 12 * 1000.
    EXPECT_DOUBLE_EQ(MathModel::GetRoundedValue(12345), 12000);
    // The largest doubles still get a finite mantissa.
    EXPECT_NEAR(MathModel::GetMantissaAndExp(std::numeric_limits<double>::max()).first, 179.77, 0.01);
}

TEST(MathModelTest, ValuesThatAreNotFiniteReturn) {
    // Infinity divided by 1000 is still infinity, so dividing until the value drops below 1000
    // would not end. NaN is unequal to itself, hence isnan instead of a pair comparison.
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(MathModel::GetMantissaAndExp(infinity), std::make_pair(infinity, 0));
    EXPECT_TRUE(std::isnan(MathModel::GetMantissaAndExp(std::nan("")).first));
    EXPECT_EQ(PrettyPrint::ToFormattedString(infinity, "0.##"), "inf");
}

}  // namespace
