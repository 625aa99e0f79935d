/*
 * Gives the program its current time, either the time the clock was set to or the system's local
 * time, and converts between DateTime and the fixed-width "MM-DD-YYYY HH:MM:SS" text and its date
 * and time halves.
 */
#include "platform/clock/Clock.h"

#include <cstdio>
#include <ctime>

namespace platform {

DateTime Clock::now() const {
    // A set clock takes priority, so every call returns the same moment until release().
    if (fixed_) return *fixed_;
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    // localtime_r counts years from 1900 and months from 0, hence the +1900 and +1.
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

namespace {
bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int daysIn(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February has 29 days in a year divisible by 4, except centuries not divisible by 400; m must
    // lie in 1..12 to index the table.
    return m == 2 && leap(y) ? 29 : kDays[m - 1];
}
} // namespace

std::optional<DateTime> ParseDateTime(std::string_view text) {
    // Fixed widths: every field has all its digits.
    static constexpr std::string_view kShape = "99-99-9999 99:99:99";
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // Each '9' in the shape needs a digit and every other position its exact separator, so
        // signs, blanks and short fields all fail.
        if (kShape[i] == '9' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    auto num = [&](std::size_t at, std::size_t len) {
        int v = 0;
        for (std::size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    // Fields are read by position: month at 0, day at 3, year at 6, then hour, minute and second.
    DateTime t{num(6, 4), num(0, 2), num(3, 2), num(11, 2), num(14, 2), num(17, 2)};
    // Digits alone allow month 13 or day 31 in a 30-day month; the month range is tested first so
    // that daysIn only indexes its table with 1..12.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > daysIn(t.year, t.month) || t.hour > 23 ||
        t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

std::string ShortDate(const DateTime& t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.month, t.day, t.year);
    return buf;
}

std::string LongTime(const DateTime& t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

} // namespace platform
