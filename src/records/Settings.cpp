#include "records/Settings.h"

#include <charconv>
#include <cstdint>

namespace records {

std::string ReadSetting(platform::FileTable& files, int number, const std::string& name, const std::string& fallback) {
    std::string item;
    if (!files.readFirstItem(number, name, item) || item.empty()) return fallback;
    return item;
}

forms::Color ColorFromText(const std::string& text, forms::Color fallback) {
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc{} || end != last) return fallback;
    // A plain RGB value; the controls take no other.
    if (value < 0 || value > 0xFFFFFF) return fallback;
    return static_cast<forms::Color>(value);
}

} // namespace records
