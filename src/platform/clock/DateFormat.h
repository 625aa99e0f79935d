#pragma once
// A file's date and time of last change as the program shows it: the long
// date form in English ("Saturday, December 12, 2026") and the time as
// h:mm AM/PM ("3:05 PM"), in local time.

#include "platform/clock/Clock.h"

#include <ctime>
#include <string>

namespace platform {

DateTime LocalDateTime(std::time_t when);
// The moment a local date and time stands for.
std::time_t TimeOf(const DateTime& local);

std::string LongDate(const DateTime& t);
std::string TimeAmPm(const DateTime& t);
// "12/12/2026 3:05:09 PM": a date and time as one text.
std::string DateTimeText(const DateTime& t);

} // namespace platform
