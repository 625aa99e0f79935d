// reelkeep-search-bench [RECORDS...]
//
// Times a field search that finds nothing (Find By Title for a text no
// title holds, so every record is read and tested) on generated catalogues
// of 100,000 records, or of the sizes given, through the program itself:
// menu click, input box, scan, not-found message and the return to record 1.
// Beside it, `grep -c -i` counts the same text over the same file. Each is
// timed best of five on warm files; the ratio search/grep is printed with
// the goal of at most 1.6.
#include "CatalogueGenerator.h"

#include "app/Program.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/Window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRepeats = 5;
constexpr const char* kAbsentText = "qzxjv";
constexpr double kGoal = 1.6;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class Run> double best(Run run) {
    double fastest = 1e300;
    for (int i = 0; i < kRepeats; ++i) fastest = std::min(fastest, run());
    return fastest;
}

// One Find By Title run that finds nothing; exits when it found something.
double runSearch(app::Program& program, platform::ScriptedDialogs& dialogs) {
    dialogs.queueInput(kAbsentText);
    dialogs.queueMsg(platform::MsgResult::Ok);
    const auto start = Clock::now();
    program.app().userMenu(program.mainWindow().menu("mnuFindTitle"));
    const double ms = millisecondsSince(start);
    const std::string shown = dialogs.shown().back().text;
    if (shown.find("was not found") == std::string::npos) {
        std::fprintf(stderr, "the search did not end as not found: %s\n", shown.c_str());
        std::exit(1);
    }
    dialogs.shown().clear();
    return ms;
}

double runGrep(const fs::path& folder) {
    const std::string command = std::string("LC_ALL=C grep -c -i ") + kAbsentText + " '" +
                                (folder / "Movkem.Dat").string() + "' > /dev/null";
    const auto start = Clock::now();
    // grep's status is 1 when it counts no line, which is what is wanted.
    if (std::system(command.c_str()) == -1) {
        std::fprintf(stderr, "grep could not be run\n");
        std::exit(1);
    }
    return millisecondsSince(start);
}

void benchmark(std::int64_t records) {
    const fs::path folder = fs::temp_directory_path() /
                            ("reelkeep-search-bench-" + std::to_string(::getpid()) + "-" + std::to_string(records));
    fs::create_directories(folder);
    if (!bench::WriteCatalogue((folder / "Movkem.Dat").string(), {records, 1})) {
        std::fprintf(stderr, "cannot write the catalogue in %s\n", folder.c_str());
        std::exit(1);
    }
    ::sync();
    {
        std::ifstream warm(folder / "Movkem.Dat", std::ios::binary);
        std::ostringstream sink;
        sink << warm.rdbuf();
    }

    platform::ScriptedDialogs dialogs;
    app::ProgramSetup setup;
    setup.folder = folder.string();
    setup.dialogs = &dialogs;
    double search = 0, grep = 0;
    {
        app::Program program(setup);
        program.startMain();
        search = best([&] { return runSearch(program, dialogs); });
        grep = best([&] { return runGrep(folder); });
    }
    const double ratio = search / grep;
    std::printf("%9lld records (%6.1f MB): search %7.1f ms   grep -c -i %7.1f ms   search/grep %4.2fx (goal <= %.1fx: %s)\n",
                static_cast<long long>(records), static_cast<double>(fs::file_size(folder / "Movkem.Dat")) / 1e6,
                search, grep, ratio, kGoal, ratio <= kGoal ? "met" : "NOT MET");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::int64_t> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoll(argv[i]));
    if (sizes.empty()) sizes = {100000};
    std::printf("A title search that finds nothing, best of %d, beside grep over the same file\n", kRepeats);
    for (auto records : sizes) benchmark(records);
    return 0;
}
