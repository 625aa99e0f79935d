// reelkeep-search-bench [RECORDS...]
//
// Times a field search that finds nothing (Find By Title for a text no
// title holds, so every record is read and tested) on generated catalogues
// of 100,000 records, or of the sizes given, through the program itself:
// menu click, input box, scan, not-found message and the return to record 1.
// Beside it, `LC_ALL=C grep -c -i` (started directly, no shell) counts the
// same text over the same file. Each is timed best of five on warm files;
// the ratio search/grep is printed with the goal of at most 1.6, and the
// search's peak memory beyond the program before it.
//
// reelkeep-search-bench --sparse-terabyte runs the same search once over a
// damaged record file of 1 TB, sparse, which the program opens read-only:
// the search reads all of it, and this shows how long that takes and that
// its memory stays bounded.
#include "BenchSupport.h"

#include "app/Program.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/Window.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kAbsentText = "qzxjv";
constexpr double kGoal = 1.6;

// One Find By Title run that finds nothing; exits when it found something.
double runSearch(app::Program& program, platform::ScriptedDialogs& dialogs) {
    dialogs.queueInput(kAbsentText);
    dialogs.queueMsg(platform::MsgResult::Ok);
    const auto start = bench::Clock::now();
    program.app().userMenu(program.mainWindow().menu("mnuFindTitle"));
    const double ms = bench::millisecondsSince(start);
    const std::string shown = dialogs.shown().empty() ? "nothing" : dialogs.shown().back().text;
    if (shown.find("was not found") == std::string::npos)
        bench::fail("Find By Title \"" + std::string(kAbsentText) + "\"", "it did not end as not found: " + shown);
    dialogs.shown().clear();
    return ms;
}

void benchmark(std::int64_t records) {
    const bench::CatalogueFolder folder("reelkeep-search-bench", records);
    platform::ScriptedDialogs dialogs;
    app::ProgramSetup setup;
    setup.folder = folder.path().string();
    setup.dialogs = &dialogs;
    double search = 0, grep = 0, peak = 0;
    {
        app::Program program(setup);
        program.startMain();
        const bench::PeakMemory memory;
        search = bench::best([&] { return runSearch(program, dialogs); });
        peak = memory.peakMegabytes();
        grep = bench::best([&] { return bench::grepMilliseconds(kAbsentText, folder.catalogue()); });
    }
    const double ratio = search / grep;
    std::printf("%9lld records (%6.1f MB): search %7.1f ms   LC_ALL=C grep -c -i %7.1f ms   search/grep %4.2fx "
                "(goal <= %.1fx: %s)   search's peak memory %5.1f MB\n",
                static_cast<long long>(records), folder.megabytes(), search, grep, ratio, kGoal,
                ratio <= kGoal ? "met" : "NOT MET", peak);
}

void sparseBenchmark() {
    const bench::SparseTerabyteFolder folder("reelkeep-search-bench");
    platform::ScriptedDialogs dialogs;
    app::ProgramSetup setup;
    setup.folder = folder.path().string();
    setup.dialogs = &dialogs;
    app::Program program(setup);
    dialogs.queueMsg(platform::MsgResult::Ok); // the read-only notice
    program.startMain();
    if (!program.files().readOnly())
        bench::fail("opening the 1 TB sparse record file", "it did not open read-only");
    dialogs.shown().clear();
    const bench::PeakMemory memory;
    const double ms = runSearch(program, dialogs);
    const double peak = memory.peakMegabytes();
    std::printf("A title search that finds nothing over a 1 TB sparse record file, read-only: %.1f min "
                "(%.2f GB/s)   search's peak memory %5.1f MB\n",
                ms / 60000, static_cast<double>(bench::SparseTerabyteFolder::kBytes) / 1e6 / ms, peak);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--sparse-terabyte") {
        sparseBenchmark();
        return 0;
    }
    std::printf("A title search that finds nothing, best of %d, beside grep over the same file\n", bench::kRepeats);
    for (auto records : bench::sizesFrom(argc, argv, {100000})) benchmark(records);
    return 0;
}
