#pragma once
// The code tables of the record: formats, genres, aspects, CAV/CLV, colour
// and ratings. The record keeps the code; the boxes and lists show words.

#include <array>
#include <string_view>

namespace records {

// A format: its code in the record, its word in the boxes, lists and view
// names, the index file of its titles that a sort run writes (lines of 49
// bytes) and the count file beside it.
struct FormatCode {
    std::string_view code, word, indexFile, countFile;
};
// In the order of the format list.
inline constexpr std::array<FormatCode, 3> FormatCodes{{
    {"D", "DVD", "DVDkem.Dat", "DVDkem"},
    {"L", "Laser", "Laserkem.Dat", "Laserkem"},
    {"V", "VHS", "VHSkem.Dat", "VHSkem"},
}};
inline constexpr const FormatCode& kDvd = FormatCodes[0];
inline constexpr const FormatCode& kLaser = FormatCodes[1];
inline constexpr const FormatCode& kVhs = FormatCodes[2];

// The index of every title and its count file.
inline constexpr std::string_view kTitleIndexFile = "Titlekem.Dat", kTitleCountFile = "Titlekem";

struct GenreCode {
    std::string_view code, item, name;
};
// In table order, the order in which the genre list is filled.
inline constexpr std::array<GenreCode, 20> GenreCodes{{
    {"AA", "AA = Action Adventure", "Action Adventure"},
    {"AD", "AD = Adult", "Adult"},
    {"AN", "AN = Animation", "Animation"},
    {"CH", "CH = Children", "Children"},
    {"CL", "CL = Classic", "Classic"},
    {"CO", "CO = Comedy", "Comedy"},
    {"DO", "DO = Documentary", "Documentary"},
    {"DR", "DR = Drama", "Drama"},
    {"FA", "FA = Fantasy", "Fantasy"},
    {"FO", "FO = Foreign", "Foreign"},
    {"FM", "FM = Family", "Family"},
    {"HO", "HO = Horror", "Horror"},
    {"IN", "IN = Instructional", "Instructional"},
    {"MU", "MU = Musical", "Musicals"},
    {"MS", "MS = Mystery Suspense", "Mystery Suspense"},
    {"MY", "MY = Mystery", "Mystery"},
    {"NA", "NA = Nature", "Nature"},
    {"SF", "SF = Science Fiction", "Science Fiction"},
    {"SI", "SI = Special Interest", "Special Interest"},
    {"WE", "WE = Western", "Western"},
}};

struct AspectCode {
    std::string_view code, word;
};
inline constexpr std::array<AspectCode, 3> AspectCodes{{
    {"W", "Wide Screen"},
    {"P", "Pan & Scan"},
    {"T", "TV 1.33:1"},
}};

// Stored as the word itself; in the order of their lists.
inline constexpr std::array<std::string_view, 2> CavClvWords{"CLV", "CAV"};
inline constexpr std::array<std::string_view, 2> ColorWords{"Color", "B & W"};

inline constexpr std::array<std::string_view, 13> RatingCodes{
    "G", "PG", "PG-13", "R", "NC-17", "XXX", "TV-Y", "TV-Y7", "TV-G", "TV-PG", "TV-14", "TV-MA", "NR",
};

} // namespace records
