/*
 * Formats text for the runner's failure messages. inQuotes turns model bytes back into the
 * scenario language's string syntax. differenceHint names the kind of mismatch between an expected
 * and a found text. editDistance scores names and feeds nearest, which didYouMean wraps into a
 * hint. Every name comparison goes through lower, so the hints ignore ASCII case.
 */
#include "ScenarioText.h"

#include "platform/text/VbText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace scenario {

std::string inQuotes(std::string_view bytes) {
    std::string out = "\"";
    // The loop reads each byte as unsigned char so that bytes 0x80 and above are not negative.
    // They then fail the control test below and reach the conversion branch.
    for (unsigned char c : bytes) {
        switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            // Other control bytes and DEL become \xHH, which the parser reads back as one byte.
            // For example, byte 1 gives \x01.
            if (c < 0x20 || c == 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            } else {
                // Converting one byte at a time works because Windows-1252 maps each byte to one
                // character on its own.
                out += platform::Cp1252ToUtf8(std::string(1, static_cast<char>(c)));
            }
        }
    }
    return out + "\"";
}

static std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

static std::string_view rtrim(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string differenceHint(std::string_view expected, std::string_view found) {
    if (expected == found) return "";
    if (lower(expected) == lower(found)) return " (they differ only in case)";
    if (rtrim(expected) == rtrim(found)) return " (they differ in trailing blanks)";
    // Short texts show their difference at a glance.
    if (expected.size() < 20 && found.size() < 20) return "";
    // Both texts are here at least as long as one 20-byte text. For "abcdefghijklmnopqrstu"
    // against "abcdefghijXlmnopqrstu", i stops at 10 and the hint says byte 11. When one text is a
    // prefix of the other, i stops at the shorter length.
    std::size_t i = 0;
    while (i < expected.size() && i < found.size() && expected[i] == found[i]) ++i;
    if (i == 0) return ""; // a difference at the start shows at a glance too
    return " (first difference at byte " + std::to_string(i + 1) + ")";
}

std::size_t editDistance(std::string_view a, std::string_view b) {
    std::string x = lower(a), y = lower(b);
    // This is the classic table kept in one row. diagonal holds the previous row's value at j-1
    // before it is overwritten. For example, "cmdAks" against "cmdAsk" gives 2.
    std::vector<std::size_t> row(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[y.size()];
}

std::string nearest(std::string_view name, const std::vector<std::string>& candidates) {
    // A third of the name may be wrong, and never less than two letters.
    std::size_t allowed = std::max<std::size_t>(2, name.size() / 3);
    std::string best;
    std::size_t bestDistance = allowed + 1;
    for (const auto& c : candidates) {
        // An exact match is skipped so a name is never suggested for itself. Because of the strict
        // < below, a tie keeps the earlier candidate.
        if (c == name) continue;
        std::size_t d = editDistance(name, c);
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

std::string didYouMean(std::string_view name, const std::vector<std::string>& candidates) {
    std::string n = nearest(name, candidates);
    return n.empty() ? "" : "; did you mean " + n + "?";
}

} // namespace scenario
