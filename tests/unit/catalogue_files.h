#pragma once
// Record and index bytes for tests that lay out a small catalogue by hand.

#include "records/CatalogRecord.h"

#include <cstdint>
#include <string>

namespace unittest {

struct Film {
    std::string title, genre, format, year = {};
};

inline std::string recordBytes(const Film& film) {
    records::CatalogRecord r;
    r.setField("Title", film.title);
    r.setField("Genre", film.genre);
    r.setField("Format", film.format);
    r.setField("Year", film.year);
    return r.bytes();
}

// One 49-byte index line: the title in 40, the number right-aligned in 7, CR LF.
inline std::string indexLine(const std::string& title, std::int64_t number) {
    std::string line = title;
    line.resize(40, ' ');
    std::string n = std::to_string(number);
    return line + std::string(n.size() < 7 ? 7 - n.size() : 0, ' ') + n + "\r\n";
}

} // namespace unittest
