#pragma once
// Dates and times as the program shows them: the long date form in English
// ("Saturday, December 12, 2026") and the time as h:mm AM/PM ("3:05 PM"),
// both in local time.

#include <ctime>
#include <optional>
#include <string>

namespace platform {

std::string LongDate(std::time_t when);
std::string TimeAmPm(std::time_t when);
// "12/12/2026 3:05:09 PM": a date and time as one text, as a file's date
// of last change is kept.
std::string DateTimeText(std::time_t when);

// "MM-DD-YYYY HH:MM:SS" in local time; nullopt for any other text.
std::optional<std::time_t> ParseDateTime(const std::string& text);

} // namespace platform
