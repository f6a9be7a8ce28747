#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Scripts {

// A local calendar date and time of day to the second, as the saved game keeps it. The text form is fixed
// and independent of the player's locale: "MM/dd/yyyy HH:mm:ss" (03/15/2024 14:05:09). The default value,
// 01/01/0001 00:00:00, stands for "never".
struct DateTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    // The local time now, from the system clock unless a test has set its own clock.
    static DateTime Now();
    static void SetClock(std::function<DateTime()> clock);
    // Back to the system clock; for tests.
    static void ResetClock();

    std::string ToText() const;
    // Reads the fixed text form; nothing when the text has another form or names no real date.
    static std::optional<DateTime> Parse(std::string_view text);

    // Days since 01/01/0001 (the proleptic Gregorian calendar), so that differences count whole days.
    std::int64_t DayNumber() const;
    // Seconds since 01/01/0001 00:00:00.
    std::int64_t TotalSeconds() const;
    // Whole days from this moment to a later one, truncated (23:59:59 later is 0 days).
    std::int64_t WholeDaysUntil(const DateTime& later) const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace Game::Scripts
