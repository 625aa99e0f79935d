// reelkeep-sort-bench [RECORDS...]
//
// Times one sort run (the four passes of our engine, each with its count
// file) on generated catalogues of 10,000 and 100,000 records, or of the
// sizes given, beside `LC_ALL=C sort -f` doing the same four passes with awk
// (extract the title and record number, keep the pass's records, sort blind
// to case, write the index). Each is timed best of five on warm files. The
// engine's peak memory is measured in a process that runs nothing else.
#include "BenchSupport.h"

#include "browse/SortRun.h"
#include "platform/sortengine/SortEngine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;
using bench::best;
using bench::Clock;
using bench::millisecondsSince;
using bench::readAll;

namespace {

// One sort run's engine work: the four passes and their count files, each
// file flushed to the disk and renamed into place as the program does.
double runEngine(const fs::path& folder) {
    const auto start = Clock::now();
    const std::string input = (folder / "Movkem.Dat").string();
    platform::FileTable counts(folder.string());
    for (const auto& pass : browse::kSortPasses) {
        std::int32_t count = 0, rc = 0;
        const auto outcome = sortengine::s_1mains(input, (folder / pass.indexFile).string(),
                                                  browse::SortStatementText(pass), count, rc);
        if (rc != 0) {
            std::fprintf(stderr, "engine failed (%d): %s\n", rc, outcome.message.c_str());
            std::exit(1);
        }
        // As the sort run writes it: whole and on the disk.
        if (!counts.replaceLine(std::string(pass.countFile), " " + std::to_string(count))) {
            std::fprintf(stderr, "cannot write %s\n", std::string(pass.countFile).c_str());
            std::exit(1);
        }
    }
    return millisecondsSince(start);
}

// The same four passes with awk and sort, into "*.sort" files.
std::string sortScript() {
    std::string script = "set -e\nexport LC_ALL=C\n";
    for (const auto& pass : browse::kSortPasses) {
        const std::string test = pass.byTitle ? "t > \"000000\"" : "substr($0,266,1) == \"" + std::string(pass.filterValue) + "\"";
        script += "awk '{ t = substr($0, 1, 40); if (" + test + ") printf \"%s%07d\\r\\n\", t, NR }' Movkem.Dat"
                  " | sort -f > " + std::string(pass.indexFile) + ".sort\n";
    }
    return script;
}

double runSortPasses(const fs::path& folder) {
    const auto start = Clock::now();
    const std::string command = "cd '" + folder.string() + "' && sh sortpasses.sh";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "the sort passes failed\n");
        std::exit(1);
    }
    return millisecondsSince(start);
}

// Runs the engine once in a fresh process of this program and reads back
// its peak resident memory in KiB.
long enginePeakKiB(const fs::path& folder) {
    const std::string command = "'" + fs::read_symlink("/proc/self/exe").string() + "' --engine-once '" +
                                folder.string() + "'";
    FILE* child = ::popen(command.c_str(), "r");
    long kib = -1;
    if (child) {
        if (std::fscanf(child, "%ld", &kib) != 1) kib = -1;
        ::pclose(child);
    }
    return kib;
}

bool sameIndexes(const fs::path& folder) {
    for (const auto& pass : browse::kSortPasses) {
        const fs::path index = folder / pass.indexFile;
        if (readAll(index) != readAll(index.string() + ".sort")) return false;
    }
    return true;
}

void benchmark(std::int64_t records) {
    const bench::CatalogueFolder catalogue("reelkeep-sort-bench", records);
    const fs::path& folder = catalogue.path();
    std::ofstream(folder / "sortpasses.sh") << sortScript();

    const double engine = best([&] { return runEngine(folder); });
    const double sort = best([&] { return runSortPasses(folder); });
    const long peak = enginePeakKiB(folder);
    const bool same = sameIndexes(folder);

    std::printf("%9lld records (%6.1f MB): engine %8.1f ms   sort -f %8.1f ms   sort/engine %5.1fx   "
                "engine peak %6.1f MB   same indexes: %s\n",
                static_cast<long long>(records), catalogue.megabytes(), engine, sort, sort / engine,
                static_cast<double>(peak) / 1024.0, same ? "yes" : "NO");
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--engine-once") {
        runEngine(argv[2]);
        struct rusage usage {};
        ::getrusage(RUSAGE_SELF, &usage);
        std::printf("%ld\n", usage.ru_maxrss);
        return 0;
    }
    std::printf("One sort run, four passes, best of %d (engine peak: a process running only the engine)\n", bench::kRepeats);
    for (auto records : bench::sizesFrom(argc, argv, {10000, 100000})) benchmark(records);
    return 0;
}
