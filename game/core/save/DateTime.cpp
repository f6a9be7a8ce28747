/*
 * Converts a calendar date and time between its fields, the fixed text form and a running count of
 * days or seconds. Parse checks the layout first, then the digits, then the ranges, so that it
 * yields only dates that exist. Differences between two moments go through DayNumber and
 * TotalSeconds, which do plain calendar arithmetic without time zones or daylight saving. Now
 * takes its value from a replaceable clock shared by the whole process.
 */
#include "game/core/save/DateTime.h"

#include <cstdio>
#include <ctime>

namespace Game::Scripts {

namespace {

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table directly.
int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// Reads exactly `digits` decimal digits at `at`; nothing when any is not a digit.
std::optional<int> ReadDigits(std::string_view text, size_t at, size_t digits) {
    int value = 0;
    for (size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// An empty function means that the system clock is used.
std::function<DateTime()>& Clock() {
    static std::function<DateTime()> clock;
    return clock;
}

}  // namespace

void DateTime::SetClock(std::function<DateTime()> clock) {
    Clock() = std::move(clock);
}

void DateTime::ResetClock() {
    Clock() = nullptr;
}

DateTime DateTime::Now() {
    if (Clock()) {
        return Clock()();
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string DateTime::ToText() const {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%02d/%02d/%04d %02d:%02d:%02d", Month, Day, Year, Hour, Minute,
                  Second);
    return buffer;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // "MM/dd/yyyy HH:mm:ss": 19 characters with the separators at fixed places.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const auto month = ReadDigits(text, 0, 2);
    const auto day = ReadDigits(text, 3, 2);
    const auto year = ReadDigits(text, 6, 4);
    const auto hour = ReadDigits(text, 11, 2);
    const auto minute = ReadDigits(text, 14, 2);
    const auto second = ReadDigits(text, 17, 2);
    if (!month || !day || !year || !hour || !minute || !second) {
        return std::nullopt;
    }
    // The month is tested before DaysInMonth uses it as an index. 02/29/2023 fails here,
    // 02/29/2024 passes.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) ||
        *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    return DateTime{*year, *month, *day, *hour, *minute, *second};
}

std::int64_t DateTime::DayNumber() const {
    // Days before this year, then before this month, then the day itself.
    const std::int64_t y = Year - 1;
    // For 03/01/2024, y is 2023: 738395 + 505 - 20 + 5 = 738885; January and February add 31 and
    // 29, giving 738945.
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < Month; ++m) {
        days += DaysInMonth(Year, m);
    }
    return days + (Day - 1);
}

std::int64_t DateTime::TotalSeconds() const {
    // DayNumber is 64-bit, which keeps the product from overflowing an int.
    return DayNumber() * 86400 + Hour * 3600 + Minute * 60 + Second;
}

std::int64_t DateTime::WholeDaysUntil(const DateTime& later) const {
    // Truncated towards zero, as a count of whole days elapsed.
    return (later.TotalSeconds() - TotalSeconds()) / 86400;
}

}  // namespace Game::Scripts
