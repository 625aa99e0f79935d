#pragma once
// A parameterized case's own name as gtest takes it in a test name: the
// words run together, each with a capital, and nothing but letters and
// digits, so that ctest lists the case by what it is rather than by its
// index and bytes ("a disk, no locks" becomes "ADiskNoLocks").

#include <cctype>
#include <string>
#include <string_view>

namespace unittest {

inline std::string paramName(std::string_view text) {
    std::string name;
    bool wordStarts = true;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!std::isalnum(byte)) {
            wordStarts = true;
            continue;
        }
        name += wordStarts ? static_cast<char>(std::toupper(byte)) : c;
        wordStarts = false;
    }
    return name;
}

} // namespace unittest
