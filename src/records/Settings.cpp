/*
 * Turns one-line setting files into start-up values, falling back to a default when a text is
 * absent, empty, unparsable or disagrees with its index.
 */
#include "records/Settings.h"

#include "platform/text/VbText.h"

#include <charconv>
#include <algorithm>
#include <cstdint>

namespace records {

std::string ReadSetting(platform::FileTable& files, int number, const std::string& name, const std::string& fallback) {
    std::string item;
    if (!files.readFirstItem(number, name, item) || item.empty()) return fallback;
    return item;
}

std::string ReadIndexCount(platform::FileTable& files, int number, const std::string& countName,
                           const std::string& indexName) {
    const std::string count = ReadSetting(files, number, countName, kDefaultCount);
    const std::int64_t length = std::max<std::int64_t>(files.fileLen(indexName), 0);
    // A 490-byte index holds 10 lines and agrees only with a count of 10; 491 bytes, or a count of
    // 9, give "0".
    const bool agrees = length % kIndexLineLength == 0 && platform::ValInt(count) == length / kIndexLineLength;
    return agrees ? count : kDefaultCount;
}

forms::Color ColorFromText(const std::string& text, forms::Color fallback) {
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars takes no plus sign, so one is skipped; any trailing text fails the end check and
    // gives the fallback.
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc{} || end != last) return fallback;
    // A plain RGB value; the controls take no other.
    if (value < 0 || value > 0xFFFFFF) return fallback;
    return static_cast<forms::Color>(value);
}

} // namespace records
