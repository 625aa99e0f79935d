/*
 * Matches a record field against a term the caller has already upper-cased, ignoring the field's
 * leading and trailing blanks. FieldPosition gives the 1-based place of the first case-blind
 * match, or 0, and FieldEquals tells whether the trimmed field is the term. Each field byte is
 * upper-cased through one 256-entry table, built on first use.
 */
#include "browse/FieldMatch.h"

#include "platform/text/VbText.h"

#include <array>

namespace browse {

namespace {
// UCase of every byte, built once from the run time's own rule so that the
// field and the typed text are upper-cased alike.
const std::array<unsigned char, 256>& upperTable() {
    static const auto table = [] {
        std::array<unsigned char, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[c] = static_cast<unsigned char>(platform::UCase(std::string(1, static_cast<char>(c)))[0]);
        return t;
    }();
    return table;
}

unsigned char upper(char c) { return upperTable()[static_cast<unsigned char>(c)]; }

bool sameFrom(std::string_view field, std::size_t at, std::string_view upperTerm) {
    for (std::size_t k = 0; k < upperTerm.size(); ++k)
        if (upper(field[at + k]) != static_cast<unsigned char>(upperTerm[k])) return false;
    return true;
}
} // namespace

std::string_view TrimBlanks(std::string_view field) {
    const auto first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

int FieldPosition(std::string_view field, std::string_view upperTerm) {
    const std::string_view text = TrimBlanks(field);
    if (text.empty() || upperTerm.size() > text.size()) return 0;
    // A blank field has already given 0, so an empty term is found at 1 only in a field with some
    // text.
    if (upperTerm.empty()) return 1;
    const auto first = static_cast<unsigned char>(upperTerm[0]);
    // The first-byte test skips sameFrom at most places. For example, the term "OR" in "Lord"
    // fails at 0 ('L'), matches at 1, and returns 2.
    for (std::size_t at = 0; at + upperTerm.size() <= text.size(); ++at)
        if (upper(text[at]) == first && sameFrom(text, at, upperTerm)) return static_cast<int>(at) + 1;
    return 0;
}

bool FieldEquals(std::string_view field, std::string_view upperTerm) {
    const std::string_view text = TrimBlanks(field);
    return text.size() == upperTerm.size() && sameFrom(text, 0, upperTerm);
}

} // namespace browse
