/*
 * Covers text lookup by token, filling of value markers, duration texts and the building of
 * dictionaries. The fixture writes a small two-language asset for the tests that need one;
 * applying a language makes its texts available to the static lookup, which the duration drawer
 * also takes its units from. Since this state is static, it is reset around the tests, and a test
 * must call ApplyLanguage before it can expect translated text. The container tests at the end
 * work on local objects and need no asset.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "framework/localization/Localization.h"
#include "framework/localization/TimeAndValuesDrawer.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/localization/LocalizationsContainer.h"
#include "tests/framework/localization/LocalizationTestAsset.h"

namespace {

using GeneralTools::Localization::Language;
using GeneralTools::Localization::Localization;
using GeneralTools::Localization::LocalizationData;
using GeneralTools::Localization::TimeAndValuesDrawer;

class LocalizationTest : public testing::Test {
protected:
    // The asset member is built before SetUp runs, so the drawer starts clean with the test's
    // resource folder already in place.
    void SetUp() override { TimeAndValuesDrawer::Reset(); }
    void TearDown() override { TimeAndValuesDrawer::Reset(); }
    // The translations are positional: Russian comes first and English second. The tokens dd, hh,
    // mm and ss supply the unit letters that the duration tests expect.
    TestSupport::LocalizationTestAsset asset{{{"rate_title", {"Оцените", "Rate us"}},
                                              {"score", {"## из ##", "## of ##"}},
                                              {"blank", {"", ""}},
                                              {"soft", {"Монеты", "Coins"}},
                                              {"soft_desc", {"Деньги", "Money"}},
                                              {"dd", {"д", "d"}},
                                              {"hh", {"ч", "h"}},
                                              {"mm", {"м", "m"}},
                                              {"ss", {"с", "s"}}}};
};

TEST_F(LocalizationTest, LookupIsLowerCasedAndFallsBackToTheTokenAsGiven) {
    EXPECT_EQ(Localization::Localized("Rate_Title"), "Rate_Title");  // no language applied yet
    Localization::ApplyLanguage(Language::En);
    EXPECT_EQ(Localization::Localized("Rate_Title"), "Rate us");
    // A miss returns the caller's spelling, not the lower-cased form used for the search.
    EXPECT_EQ(Localization::Localized("Missing_Token"), "Missing_Token");
    EXPECT_EQ(Localization::Localized("blank"), "blank");  // an empty text shows the token
    // The enumerator's name serves as the token: Soft is looked up as "soft", and its description
    // as "soft_desc".
    EXPECT_EQ(Localization::Localized(Game::Scripts::GameParamType::Soft), "Coins");
    EXPECT_EQ(Localization::LocalizedDescription(Game::Scripts::GameParamType::Soft), "Money");
    // Building the token needs no entry in the asset and keeps the upper-case W; lower-casing
    // belongs to the lookup.
    EXPECT_EQ(Localization::ToDescriptionToken(Game::Scripts::GameParamType::Wood), "Wood_desc");
}

TEST_F(LocalizationTest, ValuesFillTheMarkersInOrder) {
    Localization::ApplyLanguage(Language::En);
    EXPECT_EQ(Localization::Localized("score", 3, 5), "3 of 5");
    // Default stream formatting would write the float as 1.25e+06, which is unfit for showing to a
    // player.
    EXPECT_EQ(Localization::Localized("score", 1250000.0f, 2.5), "1250000 of 2.5")
        << "every digit, no exponent";
    // Too few values leave the remaining markers visible, and surplus values are ignored. Neither
    // counts as an error.
    EXPECT_EQ(Localization::Localized("score", 3), "3 of ##");
    EXPECT_EQ(Localization::Localized("score", 1, 2, 3), "1 of 2");
    EXPECT_EQ(Localization::Localized("score"), "## of ##");
}

TEST_F(LocalizationTest, LanguageChangesAreAnnouncedAndUnknownLanguagesFallBackToEnglish) {
    int changes = 0;
    Localization::LanguageChangedEvent().Add([&] { ++changes; });
    Localization::ApplyLanguage(Language::Ru);
    EXPECT_EQ(Localization::Localized("rate_title"), "Оцените");
    // Stands for values that name no usable language: the None enumerator and a number outside the
    // two languages used here.
    for (const auto stored : {Language::None, static_cast<Language>(7)}) {
        Localization::ApplyLanguage(stored);
        EXPECT_EQ(Localization::CurrentLanguage(), Language::En);
        EXPECT_EQ(Localization::Localized("rate_title"), "Rate us");
    }
    // Three ApplyLanguage calls give three events, although the last one went from English to
    // English. Listeners cannot take the event as proof that the language differs.
    EXPECT_EQ(changes, 3);
}

// One row of the duration table. `name` becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores. A `maxValues` of 0 means no limit on the number of
// parts.
struct DurationCase {
    const char* name;
    double seconds;
    int maxValues;
    bool printZeros;
    const char* expected;
};

// Inherits the localization fixture so that the asset with the unit texts exists for each row.
class DurationTest : public LocalizationTest, public testing::WithParamInterface<DurationCase> {};

TEST_P(DurationTest, Text) {
    Localization::ApplyLanguage(Language::En);
    const auto& c = GetParam();
    EXPECT_EQ(TimeAndValuesDrawer::GetTimeStr(c.seconds, c.maxValues, c.printZeros), c.expected);
}

// Seconds are rounded up first: 59.2 becomes 60, hence "1m 0s", or "1m" when zeros are not
// printed. Parts are counted from the largest non-zero unit, so 3600 with two parts gives "1h 0m".
// Parts beyond the limit are cut off, not rounded: 5400 with one part is "1h", and 90061 with two
// is "1d 1h".
INSTANTIATE_TEST_SUITE_P(
    Localization, DurationTest,
    testing::Values(DurationCase{"Zero", 0, 2, true, "0s"}, DurationCase{"Seconds", 30, 2, true, "30s"},
                    DurationCase{"MinuteAndSeconds", 90, 2, true, "1m 30s"},
                    DurationCase{"HourWithZeroMinutes", 3600, 2, true, "1h 0m"},
                    DurationCase{"TwoPartsOfFour", 86400 + 3600 + 61, 2, true, "1d 1h"},
                    DurationCase{"RoundedUp", 59.2, 2, true, "1m 0s"},
                    DurationCase{"HourWithoutZeros", 3600, 2, false, "1h"},
                    DurationCase{"RoundedUpWithoutZeros", 59.2, 2, false, "1m"},
                    DurationCase{"NoLimit", 86400 + 3600 + 61, 0, true, "1d 1h 1m 1s"},
                    // A limit of one part still writes the largest part of a duration under a day.
                    DurationCase{"OnePartUnderADay", 5400, 1, true, "1h"},
                    DurationCase{"OnePartSeconds", 42, 1, false, "42s"},
                    DurationCase{"OnePartDays", 2 * 86400 + 5, 1, true, "2d"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationTest, DurationUnitsFollowTheLanguage) {
    Localization::ApplyLanguage(Language::En);
    EXPECT_EQ(TimeAndValuesDrawer::GetTimeStr(61, 2, true), "1m 1s");
    // There is no drawer reset between the two languages, so units kept from the English call
    // would show up here.
    Localization::ApplyLanguage(Language::Ru);
    EXPECT_EQ(TimeAndValuesDrawer::GetTimeStr(61, 2, true), "1м 1с");
}

TEST(LocalizationsContainerTest, DictionaryKeepsTheFirstOfADuplicateToken) {
    GeneralTools::Localization::LocalizationsContainer container;
    container.Localization = {{"hello", {"привет", "hi"}}, {"hello", {"x", "y"}}};
    // The capture has to exist before the dictionary is built, because that is when the duplicate
    // is reported.
    Engine::LogCapture log;
    const auto dictionary = container.BuildDictionary(Language::En);
    EXPECT_EQ(dictionary.at("hello"), "hi");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"hello\" token already exists in localization"));
}

TEST(LocalizationsContainerTest, GameContainerMergesExperienceAndTutorialTokens) {
    Game::Scripts::LocalizationsContainer container;
    // The empty first translation is replaced by the lower-cased token "hello", while the filled
    // second one stays as it is.
    container.Localization = {{"Hello", {"", "Hi"}}};
    container.Exp = {{"exp3", {"к", "k"}}};
    // With one translation where the others have two, the list is padded with the lower-cased
    // token to the full number of languages.
    container.Tutorial = {{"Tutorial_0", {"Начало"}}};
    // Called by hand because the container is filled in code here. It appends the Exp entries and
    // then the Tutorial entries to Localization, which gives the order checked below.
    container.OnParsed();
    ASSERT_EQ(container.Localization.size(), 3u);
    EXPECT_EQ(container.Localization[0].Translations, (std::vector<std::string>{"hello", "Hi"}));
    EXPECT_EQ(container.Localization[1].Token, "exp3");
    EXPECT_EQ(container.Localization[2].Token, "tutorial_0");
    EXPECT_EQ(container.Localization[2].Translations, (std::vector<std::string>{"Начало", "tutorial_0"}));
}

}  // namespace
