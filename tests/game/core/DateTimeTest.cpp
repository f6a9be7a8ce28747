/*
 * Checks DateTime's text form in both directions, its day count and its replaceable clock. ToText
 * pads month, day and hour with zeros and writes a 24-hour time, and Parse has to read that form
 * back or return an empty optional. The clock is static state shared by the whole program, so the
 * last test restores it before it ends.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/save/DateTime.h"

namespace {

using Game::Scripts::DateTime;

TEST(DateTimeTest, WritesTheFixedTextForm) {
    EXPECT_EQ((DateTime{2024, 3, 15, 14, 5, 9}).ToText(), "03/15/2024 14:05:09");
    EXPECT_EQ(DateTime{}.ToText(), "01/01/0001 00:00:00");
    EXPECT_EQ((DateTime{1999, 12, 31, 23, 59, 59}).ToText(), "12/31/1999 23:59:59");
}

// Expected holds the parsed moment, or nullopt where Parse has to refuse the text.
struct ParseCase {
    const char* Name;
    const char* Text;
    std::optional<DateTime> Expected;
};

class DateTimeParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(DateTimeParseTest, ReadsOnlyRealDatesInTheFixedForm) {
    EXPECT_EQ(DateTime::Parse(GetParam().Text), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateTimeParseTest,
    testing::Values(ParseCase{"Plain", "03/15/2024 14:05:09", DateTime{2024, 3, 15, 14, 5, 9}},
                    ParseCase{"Never", "01/01/0001 00:00:00", DateTime{}},
                    ParseCase{"LeapDay", "02/29/2024 00:00:00", DateTime{2024, 2, 29, 0, 0, 0}},
                    ParseCase{"NoLeapDay", "02/29/2023 00:00:00", std::nullopt},
                    ParseCase{"DayFirst", "15/03/2024 14:05:09", std::nullopt},
                    ParseCase{"Hour24", "03/15/2024 24:00:00", std::nullopt},
                    ParseCase{"SingleDigits", "3/15/2024 14:05:09", std::nullopt},
                    ParseCase{"IsoForm", "2024-03-15T14:05:09", std::nullopt},
                    ParseCase{"Letters", "0a/15/2024 14:05:09", std::nullopt},
                    ParseCase{"Empty", "", std::nullopt}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.Name); });

TEST(DateTimeTest, CountsWholeDaysTruncated) {
    const DateTime start{2024, 2, 28, 12, 0, 0};
    // One second short of 24 hours: 86,399 seconds hold no whole day, so the count is 0 although
    // the calendar date has changed.
    EXPECT_EQ(start.WholeDaysUntil({2024, 2, 29, 11, 59, 59}), 0);
    EXPECT_EQ(start.WholeDaysUntil({2024, 2, 29, 12, 0, 0}), 1);
    // Across the leap day and a year end.
    EXPECT_EQ(start.WholeDaysUntil({2024, 3, 1, 12, 0, 0}), 2);
    EXPECT_EQ((DateTime{2023, 12, 31, 0, 0, 0}).WholeDaysUntil({2024, 1, 1, 0, 0, 0}), 1);
    // From "never" to a real date: the calendar's day count.
    EXPECT_EQ(DateTime{}.WholeDaysUntil({1, 12, 31, 0, 0, 0}), 364);
}

TEST(DateTimeTest, NowFollowsATestClock) {
    // Without the ResetClock below, later tests in the same program would still read 2030.
    DateTime::SetClock([] { return DateTime{2030, 1, 2, 3, 4, 5}; });
    EXPECT_EQ(DateTime::Now(), (DateTime{2030, 1, 2, 3, 4, 5}));
    DateTime::ResetClock();
    // Any year after 2000 shows that the real clock is back, without tying the test to a date.
    EXPECT_GT(DateTime::Now().Year, 2000);
}

}  // namespace
