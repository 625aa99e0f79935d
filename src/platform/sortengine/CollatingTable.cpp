/*
 * Builds the engine's two built-in tables, each once on first use, and looks tables up by name
 * without regard to letter case.
 */
#include "platform/sortengine/CollatingTable.h"

#include "platform/text/VbText.h"

#include <algorithm>
#include <cctype>

namespace sortengine {

namespace {

CollatingTable makeIdentity() {
    CollatingTable t{"", {}};
    // Every byte weighs as itself.
    for (int b = 0; b < 256; ++b) t.weight[b] = static_cast<unsigned char>(b);
    return t;
}

CollatingTable makeUpper() {
    CollatingTable t{"UPPER.ALT", {}};
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        // Each byte's weight is the first byte that UCase gives for that byte on its own.
        t.weight[b] = static_cast<unsigned char>(platform::UCase(std::string_view(&byte, 1))[0]);
    }
    return t;
}

bool sameName(std::string_view a, std::string_view b) {
    // The four-iterator form of std::equal also requires equal lengths, so "UPPER" does not match
    // "UPPER.ALT".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

} // namespace

const CollatingTable& IdentityTable() {
    static const CollatingTable table = makeIdentity();
    return table;
}

const CollatingTable* FindCollatingTable(std::string_view name) {
    static const CollatingTable upper = makeUpper();
    if (sameName(name, upper.name)) return &upper;
    return nullptr;
}

} // namespace sortengine
