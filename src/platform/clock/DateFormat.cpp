/*
 * Converts between time_t and local DateTime and renders a DateTime as text: English long date,
 * 12-hour time, and date with time. The weekday is worked out from the date fields alone, so any
 * DateTime, a set clock's included, gets its own day name.
 */
#include "platform/clock/DateFormat.h"

#include <array>
#include <cstdio>

namespace platform {

namespace {

constexpr std::array<const char*, 7> kDays = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

// Hours 0 and 12 both show as 12: hour 0 gives 12 AM, hour 13 gives 1 PM.
int hour12(const DateTime& t) { return t.hour % 12 == 0 ? 12 : t.hour % 12; }
const char* amPm(const DateTime& t) { return t.hour < 12 ? "AM" : "PM"; }

// Day of the week, 0 for Sunday (Sakamoto's method).
int weekday(const DateTime& t) {
    static constexpr int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count as the end of the previous year, so a leap day falls at the end
    // of the year counted.
    const int y = t.month < 3 ? t.year - 1 : t.year;
    return (y + y / 4 - y / 100 + y / 400 + kOffsets[t.month - 1] + t.day) % 7;
}

} // namespace

DateTime LocalDateTime(std::time_t when) {
    std::tm t{};
    ::localtime_r(&when, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::time_t TimeOf(const DateTime& local) {
    std::tm t{};
    t.tm_year = local.year - 1900;
    t.tm_mon = local.month - 1;
    t.tm_mday = local.day;
    t.tm_hour = local.hour;
    t.tm_min = local.minute;
    t.tm_sec = local.second;
    // -1 lets mktime itself decide whether daylight saving applies to this local time.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

std::string LongDate(const DateTime& t) {
    // Month must be 1..12 for the array index; day and year print without padding.
    return std::string(kDays[static_cast<std::size_t>(weekday(t))]) + ", " +
           kMonths[static_cast<std::size_t>(t.month - 1)] + " " + std::to_string(t.day) + ", " +
           std::to_string(t.year);
}

std::string TimeAmPm(const DateTime& t) {
    char text[16];
    // Only the minutes are padded to two digits: hour 15, minute 5 gives "3:05 PM".
    std::snprintf(text, sizeof text, "%d:%02d %s", hour12(t), t.minute, amPm(t));
    return text;
}

std::string DateTimeText(const DateTime& t) {
    char text[40];
    // Month, day, year and hour are unpadded, minutes and seconds padded to two digits.
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", t.month, t.day, t.year, hour12(t), t.minute, t.second,
                  amPm(t));
    return text;
}

} // namespace platform
