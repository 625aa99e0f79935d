#pragma once
// Collating tables for character keys: each byte is compared as the byte the
// table maps it to. The engine carries its tables inside; none is read from
// a file.

#include <array>
#include <string_view>

namespace sortengine {

struct CollatingTable {
    std::string_view name;
    std::array<unsigned char, 256> weight;
};

// Bytes compare as they are.
const CollatingTable& IdentityTable();
// "UPPER.ALT" (any case): small letters weigh as their capitals, the accented
// letters of Windows-1252 included, so titles sort blind to letter case.
// nullptr for a name the engine does not carry.
const CollatingTable* FindCollatingTable(std::string_view name);

} // namespace sortengine
