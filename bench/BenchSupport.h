#pragma once
// What the benchmarks share: the best of five timings, the sizes asked
// for, a generated catalogue in a temporary folder of its own, and grep
// timed over a file.

#include "CatalogueGenerator.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace bench {

using Clock = std::chrono::steady_clock;
inline constexpr int kRepeats = 5;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The fastest of `repeats` runs; `run` returns its milliseconds.
template <class Run> double best(Run run, int repeats = kRepeats) {
    double fastest = 1e300;
    for (int i = 0; i < repeats; ++i) fastest = std::min(fastest, run());
    return fastest;
}

// The catalogue sizes named on the command line, or `defaults` when none is.
inline std::vector<std::int64_t> sizesFrom(int argc, char** argv, std::vector<std::int64_t> defaults) {
    std::vector<std::int64_t> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoll(argv[i]));
    return sizes.empty() ? defaults : sizes;
}

// The whole file, "" when it cannot be read.
inline std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// "Movkem.Dat" of `records` generated films in a fresh temporary folder,
// written back and read once so that every timing starts on warm files;
// the folder goes when this does. Exits when it cannot be written.
class CatalogueFolder {
public:
    CatalogueFolder(const std::string& benchName, std::int64_t records)
        : path_(std::filesystem::temp_directory_path() /
                (benchName + "-" + std::to_string(::getpid()) + "-" + std::to_string(records))) {
        std::filesystem::create_directories(path_);
        if (!WriteCatalogue(catalogue().string(), {records, 1})) {
            std::fprintf(stderr, "cannot write the catalogue in %s\n", path_.c_str());
            std::exit(1);
        }
        ::sync();
        (void)readAll(catalogue());
    }
    ~CatalogueFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    CatalogueFolder(const CatalogueFolder&) = delete;
    CatalogueFolder& operator=(const CatalogueFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path catalogue() const { return path_ / "Movkem.Dat"; }
    double megabytes() const { return static_cast<double>(std::filesystem::file_size(catalogue())) / 1e6; }

private:
    std::filesystem::path path_;
};

// One `grep -c -i text file` run in milliseconds, started through the shell
// with `environment` before it ("LC_ALL=C" or nothing). Its status 1, for
// no line counted, is no failure.
inline double grepMilliseconds(const std::string& environment, const std::string& text,
                               const std::filesystem::path& file) {
    const std::string command = environment + " grep -c -i " + text + " '" + file.string() + "' > /dev/null";
    const auto start = Clock::now();
    if (std::system(command.c_str()) == -1) {
        std::fprintf(stderr, "grep could not be run\n");
        std::exit(1);
    }
    return millisecondsSince(start);
}

} // namespace bench
