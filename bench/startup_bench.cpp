// reelkeep-startup-bench [RECORDS]
//
// Times Reelkeep's start-up to the first record shown: the program started
// with QT_QPA_PLATFORM=offscreen and REELKEEP_QUIT_WHEN_SHOWN, which makes
// it open the main window directly and quit once record 1 is drawn, over a
// generated catalogue of 10,000 films (or RECORDS). In the same run it times
// a minimal Qt program that shows an empty window and quits, and prints the
// ratio (the goal: at most 1.5). Each is timed best of seven, after one
// warm-up run each.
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

constexpr int kRepeats = 7;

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

double best(const std::string& program, const fs::path& folder) {
    timeRun(program, folder); // warm-up: libraries and fonts into the cache
    double fastest = -1;
    for (int i = 0; i < kRepeats; ++i) {
        const double ms = timeRun(program, folder);
        if (ms < 0) return -1;
        fastest = fastest < 0 ? ms : std::min(fastest, ms);
    }
    return fastest;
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

    const double reelkeep = best(REELKEEP_BIN, folder);
    const double empty = best(EMPTY_WINDOW_BIN, folder);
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
