// reelkeep-catalogue RECORDS FILE [SEED]: writes a generated catalogue.
#include "CatalogueGenerator.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Exits with 2 for a wrong call, 1 when the file cannot be written, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: reelkeep-catalogue RECORDS FILE [SEED]\n");
        return 2;
    }
    bench::CatalogueShape shape;
    // atoll gives 0 for text that is not a number, which writes an empty file.
    shape.records = std::atoll(argv[1]);
    if (argc == 4) shape.seed = static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10));
    if (shape.records < 0) {
        std::fprintf(stderr, "reelkeep-catalogue: RECORDS must not be negative\n");
        return 2;
    }
    // Cleared so that a stream failure which sets no errno is not reported with a stale cause.
    errno = 0;
    if (!bench::WriteCatalogue(argv[2], shape)) {
        std::fprintf(stderr, "reelkeep-catalogue: cannot write %s: %s\n", argv[2],
                     errno ? std::strerror(errno) : "the stream failed");
        return 1;
    }
    return 0;
}
