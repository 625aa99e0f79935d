#pragma once
// Catalogues for benchmarks: "Movkem.Dat" files of any size with titles as
// people type them (leading articles, which are stored moved behind the
// title, mixed case, remakes of the same title, a few that begin with a
// bracket or a quote), the three formats and none, and deleted records.

#include <cstdint>
#include <string>

namespace bench {

struct CatalogueShape {
    std::int64_t records = 10000;
    std::uint32_t seed = 1;
};

// Writes the catalogue to path; returns false when it cannot be written.
bool WriteCatalogue(const std::string& path, const CatalogueShape& shape);

} // namespace bench
