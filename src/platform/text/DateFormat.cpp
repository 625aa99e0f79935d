/*
 * Formats a time_t in the local time zone in three ways: a long date with day and month names, a
 * 12-hour clock time, and a numeric month/day/year date-time. ParseDateTime reads "MM-DD-YYYY
 * HH:MM:SS" back into a time_t through mktime, so every function depends on the system's local
 * zone.
 */
#include "platform/text/DateFormat.h"

#include <array>
#include <cstdio>

namespace platform {

namespace {

constexpr std::array<const char*, 7> kDays = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

std::tm local(std::time_t when) {
    std::tm t{};
    ::localtime_r(&when, &t);
    return t;
}

// Hour 0 shows as 12 AM, hour 12 as 12 PM, and hour 13 as 1 PM.
int hour12(const std::tm& t) { return t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12; }
const char* amPm(const std::tm& t) { return t.tm_hour < 12 ? "AM" : "PM"; }

} // namespace

std::string LongDate(std::time_t when) {
    const std::tm t = local(when);
    return std::string(kDays[static_cast<std::size_t>(t.tm_wday)]) + ", " + kMonths[static_cast<std::size_t>(t.tm_mon)] +
           " " + std::to_string(t.tm_mday) + ", " + std::to_string(t.tm_year + 1900);
}

std::string TimeAmPm(std::time_t when) {
    const std::tm t = local(when);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d %s", hour12(t), t.tm_min, amPm(t));
    return text;
}

std::string DateTimeText(std::time_t when) {
    const std::tm t = local(when);
    char text[40];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900, hour12(t),
                  t.tm_min, t.tm_sec, amPm(t));
    return text;
}

std::optional<std::time_t> ParseDateTime(const std::string& text) {
    std::tm t{};
    char tail = 0;
    // A result of exactly 6 means nothing followed the seconds. Any trailing character fills tail,
    // the result becomes 7, and the text is refused.
    if (std::sscanf(text.c_str(), "%2d-%2d-%4d %2d:%2d:%2d%c", &t.tm_mon, &t.tm_mday, &t.tm_year, &t.tm_hour,
                    &t.tm_min, &t.tm_sec, &tail) != 6)
        return std::nullopt;
    if (t.tm_mon < 1 || t.tm_mon > 12 || t.tm_mday < 1 || t.tm_mday > 31 || t.tm_hour > 23 || t.tm_min > 59 ||
        t.tm_sec > 59)
        return std::nullopt;
    t.tm_mon -= 1;
    t.tm_year -= 1900;
    // -1 lets mktime decide whether daylight saving applies on that date.
    t.tm_isdst = -1;
    const std::time_t when = std::mktime(&t);
    if (when == static_cast<std::time_t>(-1)) return std::nullopt;
    return when;
}

} // namespace platform
