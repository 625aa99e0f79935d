// reelkeep-startup-bench [RECORDS]
//
// Times Reelkeep's start-up to the first paint of record 1: the program run
// with REELKEEP_QUIT_WHEN_SHOWN, which makes it open the main window
// directly and quit once that window has been painted showing record 1 of a
// generated catalogue of 10,000 films (or RECORDS). In the same run it times
// a minimal Qt program that shows an empty window and quits once that is
// painted, and prints the ratio (the goal: at most 1.5) and the peak memory
// of each program. Each is timed best of eleven, after one warm-up run
// each; the two take turns, so that whatever else the machine is doing
// weighs on both alike. Both run on the offscreen platform unless
// QT_QPA_PLATFORM says another (xcb on a display, say).
#include "BenchSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <spawn.h>
#include <sys/resource.h>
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

struct Run {
    double ms = -1;   // wall time; -1 before the first run
    long peakKiB = 0; // its peak resident memory
};

// Runs program in folder; stops the benchmark, saying why, when it could
// not run or did not end well.
Run timeRun(const std::string& program, const fs::path& folder) {
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    const int spawned = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    int status = 0;
    struct rusage usage {};
    if (spawned == 0) ::wait4(pid, &status, 0, &usage);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    fs::current_path(before);
    if (spawned != 0) bench::fail("starting " + program, bench::errorText(spawned));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) bench::fail("the run of " + program, bench::endingOf(status));
    return {ms, usage.ru_maxrss};
}

struct Best {
    Run reelkeep, empty;
};

// The fastest run of each program, the two run in turn, with the largest
// peak memory of its runs.
Best bestInTurn(const fs::path& folder) {
    // Warm-up: libraries and fonts into the cache.
    (void)timeRun(REELKEEP_BIN, folder);
    (void)timeRun(EMPTY_WINDOW_BIN, folder);
    Best best;
    auto keep = [](Run& fastest, const Run& run) {
        fastest.ms = fastest.ms < 0 ? run.ms : std::min(fastest.ms, run.ms);
        fastest.peakKiB = std::max(fastest.peakKiB, run.peakKiB);
    };
    for (int i = 0; i < kRepeats; ++i) {
        const Run reelkeep = timeRun(REELKEEP_BIN, folder), empty = timeRun(EMPTY_WINDOW_BIN, folder);
        keep(best.reelkeep, reelkeep);
        keep(best.empty, empty);
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t records = argc > 1 ? std::atoll(argv[1]) : 10000;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("REELKEEP_QUIT_WHEN_SHOWN", "1", 1);

    const bench::TemporaryFolder temporary("reelkeep-startup-bench-" + std::to_string(::getpid()));
    const fs::path& folder = temporary.path();
    bench::writeCatalogue(folder / "Movkem.Dat", records);
    std::ofstream(folder / "Fo1") << "NO\r\n";

    const Best best = bestInTurn(folder);
    std::printf("start-up to the first paint of record 1 of %lld films: %7.1f ms   peak memory %6.1f MB\n",
                static_cast<long long>(records), best.reelkeep.ms, static_cast<double>(best.reelkeep.peakKiB) / 1024);
    std::printf("empty Qt window to its first paint:                %7.1f ms   peak memory %6.1f MB\n",
                best.empty.ms, static_cast<double>(best.empty.peakKiB) / 1024);
    std::printf("ratio: %.2f (goal: at most 1.5)\n", best.reelkeep.ms / best.empty.ms);
    return 0;
}
