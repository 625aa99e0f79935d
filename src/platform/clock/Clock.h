#pragma once
// The program's one clock. It runs with the system's local time until it is
// set; a set clock stands still at its time, so that printed dates and
// times can be checked.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct DateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    DateTime now() const;
    void set(const DateTime& t) { fixed_ = t; }
    void release() { fixed_.reset(); }

private:
    std::optional<DateTime> fixed_;
};

// "MM-DD-YYYY HH:MM:SS"; nullopt for any other text or an impossible date.
std::optional<DateTime> ParseDateTime(std::string_view text);
// mm-dd-yyyy and hh:mm:ss (24-hour clock), as the printed title lines show them.
std::string ShortDate(const DateTime& t);
std::string LongTime(const DateTime& t);

} // namespace platform
