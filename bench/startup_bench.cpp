// reelkeep-startup-bench [RECORDS]
//
// Times Reelkeep's start-up to the first record shown: the program started
// with QT_QPA_PLATFORM=offscreen and REELKEEP_QUIT_WHEN_SHOWN, which makes
// it open the main window directly and quit once record 1 is drawn, over a
// generated catalogue of 10,000 films (or RECORDS). In the same run it times
// a minimal Qt program that shows an empty window and quits, and prints the
// ratio (the goal: at most 1.5). Each is timed best of eleven, after one
// warm-up run each; the two take turns, so that whatever else the machine
// is doing weighs on both alike.
#include "CatalogueGenerator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef REELKEEP_BIN
#error "the benchmark needs REELKEEP_BIN and EMPTY_WINDOW_BIN"
#endif

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRepeats = 11;

// Runs program in folder and returns the wall time in milliseconds; -1 when
// it could not run or failed.
double timeRun(const std::string& program, const fs::path& folder) {
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    const int spawned = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    int status = 0;
    if (spawned == 0) ::waitpid(pid, &status, 0);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    fs::current_path(before);
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return ms;
}

struct Best {
    double reelkeep = -1, empty = -1;
};

// The fastest run of each program, the two run in turn; -1 for a program
// that failed.
Best bestInTurn(const fs::path& folder) {
    // Warm-up: libraries and fonts into the cache.
    if (timeRun(REELKEEP_BIN, folder) < 0 || timeRun(EMPTY_WINDOW_BIN, folder) < 0) return {};
    Best best;
    auto keep = [](double& fastest, double ms) { fastest = fastest < 0 ? ms : std::min(fastest, ms); };
    for (int i = 0; i < kRepeats; ++i) {
        const double reelkeep = timeRun(REELKEEP_BIN, folder), empty = timeRun(EMPTY_WINDOW_BIN, folder);
        if (reelkeep < 0 || empty < 0) return {};
        keep(best.reelkeep, reelkeep);
        keep(best.empty, empty);
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t records = argc > 1 ? std::atoll(argv[1]) : 10000;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("REELKEEP_QUIT_WHEN_SHOWN", "1", 1);

    const fs::path folder = fs::temp_directory_path() / ("reelkeep-startup-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    if (!bench::WriteCatalogue((folder / "Movkem.Dat").string(), {.records = records})) {
        std::fprintf(stderr, "cannot write the catalogue in %s\n", folder.c_str());
        return 1;
    }
    std::ofstream(folder / "Fo1") << "NO\r\n";

    const auto [reelkeep, empty] = bestInTurn(folder);
    fs::remove_all(folder);
    if (reelkeep < 0 || empty < 0) {
        std::fprintf(stderr, "a program did not run to its end\n");
        return 1;
    }
    std::printf("start-up to record 1 of %lld films: %.1f ms\n", static_cast<long long>(records), reelkeep);
    std::printf("empty Qt window:                    %.1f ms\n", empty);
    std::printf("ratio: %.2f (goal: at most 1.5)\n", reelkeep / empty);
    return 0;
}
