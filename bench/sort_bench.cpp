// reelkeep-sort-bench [RECORDS...]
//
// Times the Sort menu (the four passes of our engine, each with its index
// and count file written whole and flushed, and the counts read back) on
// generated catalogues of 10,000 and 100,000 records, or of the sizes given,
// beside `LC_ALL=C sort -f` doing the same four passes with awk (extract the
// title and record number, keep the pass's records, sort blind to case,
// write the index), and prints the ratio of the two. Each is timed best of
// five on warm files, the two in turn.
//
// Each Sort runs in a fresh process of this program that has just started
// the catalogue's main window, as a person finds it when they press Sort:
// a process that had read the whole catalogue, or sorted it before, would
// hold a grown heap, and its sort would skip the page faults a person's
// Sort pays. The Sort's peak memory is what it holds beyond that process.
#include "BenchSupport.h"

#include "app/Program.h"
#include "browse/SortRun.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/Window.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using bench::Clock;
using bench::millisecondsSince;
using bench::readAll;

namespace {

constexpr const char* kSortOnce = "--sort-once";

// In the fresh process: the main window started on folder, then the Sort
// menu timed. Prints its milliseconds and peak megabytes.
int sortOnce(const fs::path& folder) {
    platform::ScriptedDialogs dialogs;
    app::ProgramSetup setup;
    setup.folder = folder.string();
    setup.dialogs = &dialogs;
    app::Program program(setup);
    program.startMain();
    dialogs.shown().clear();
    const bench::PeakMemory memory;
    const auto start = Clock::now();
    program.app().userMenu(program.mainWindow().menu("mnuSort"));
    const double ms = millisecondsSince(start);
    if (!dialogs.shown().empty()) bench::fail("the Sort", dialogs.shown().back().text);
    std::printf("%f %f\n", ms, memory.peakMegabytes());
    return 0;
}

struct SortFigures {
    double ms = 0, peakMegabytes = 0;
};

// One Sort in a fresh process of this program.
SortFigures sortInFreshProcess(const fs::path& folder) {
    const std::string command =
        "'" + fs::read_symlink("/proc/self/exe").string() + "' " + kSortOnce + " '" + folder.string() + "'";
    const std::string step = "the Sort in a fresh process";
    FILE* child = ::popen(command.c_str(), "r");
    if (!child) bench::fail(step, bench::errorText(errno));
    SortFigures figures;
    const bool read = std::fscanf(child, "%lf %lf", &figures.ms, &figures.peakMegabytes) == 2;
    // The child has said why it failed, if it could.
    if (const int status = ::pclose(child); status != 0)
        bench::fail(step, status < 0 ? bench::errorText(errno) : bench::endingOf(status));
    if (!read) bench::fail(step, "it printed no figures");
    return figures;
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
    if (const int status = std::system(command.c_str()); status != 0)
        bench::fail("the sort passes with awk and sort -f",
                    status < 0 ? bench::errorText(errno) : bench::endingOf(status));
    return millisecondsSince(start);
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

    double peak = 0;
    const auto [menuSort, sort] = bench::bestInTurn(
        [&] {
            const SortFigures figures = sortInFreshProcess(folder);
            peak = std::max(peak, figures.peakMegabytes);
            return figures.ms;
        },
        [&] { return runSortPasses(folder); });
    const bool same = sameIndexes(folder);

    std::printf("%9lld records (%6.1f MB): Sort %8.1f ms   sort -f %8.1f ms   Sort/sort -f %5.2fx   "
                "Sort's peak memory %6.1f MB   same indexes: %s\n",
                static_cast<long long>(records), catalogue.megabytes(), menuSort, sort, menuSort / sort, peak,
                same ? "yes" : "NO");
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == kSortOnce) return sortOnce(argv[2]);
    std::printf("The Sort menu, four passes, best of %d, each Sort in a fresh process just started\n",
                bench::kRepeats);
    for (auto records : bench::sizesFrom(argc, argv, {10000, 100000})) benchmark(records);
    return 0;
}
