#pragma once
// What the benchmarks share: the best of five timings, the sizes asked
// for, a generated catalogue in a temporary folder of its own, grep timed
// over a file, the peak memory of the part measured, and the stop of a
// benchmark whose step failed.

#include "CatalogueGenerator.h"
#include "platform/disk/PosixIo.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

using Clock = std::chrono::steady_clock;
inline constexpr int kRepeats = 5;

// Stops the benchmark with status 1, saying which step failed and why: a
// run that stops without a word cannot be told from one cut short by the
// machine, and CI must be able to say which benchmark broke and how.
[[noreturn]] inline void fail(const std::string& step, const std::string& why) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s failed: %s\n", program_invocation_short_name, step.c_str(), why.c_str());
    std::exit(1);
}

// The system's words for `error`, as the program says them.
using platform::disk::errorText;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The fastest of `repeats` runs; `run` returns its milliseconds.
template <class Run> double best(Run run, int repeats = kRepeats) {
    double fastest = 1e300;
    for (int i = 0; i < repeats; ++i) fastest = std::min(fastest, run());
    return fastest;
}

// The spread of many timings of one thing, in milliseconds.
struct Spread {
    double median, p95, slowest;
};

inline Spread spreadOf(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back()};
}

// Times `times` runs of each of two things, the two in turn so that
// whatever else the machine is doing weighs on both alike. A run gets its
// index; one that fails stops the program through fail().
template <class Measured, class Anchor>
std::pair<Spread, Spread> timeInTurn(int times, Measured measured, Anchor anchor) {
    std::vector<double> measuredMs, anchorMs;
    for (int i = 0; i < times; ++i) {
        auto start = Clock::now();
        measured(i);
        measuredMs.push_back(millisecondsSince(start));
        start = Clock::now();
        anchor(i);
        anchorMs.push_back(millisecondsSince(start));
    }
    return {spreadOf(std::move(measuredMs)), spreadOf(std::move(anchorMs))};
}

inline void printSpread(const char* what, const Spread& s) {
    std::printf("  %-52s median %7.3f ms   95%% %7.3f ms   slowest %7.3f ms\n", what, s.median, s.p95, s.slowest);
}

// The fastest of `repeats` runs of each of two things, the two in turn
// so that whatever else the machine is doing weighs on both alike; each
// returns its milliseconds.
template <class Measured, class Anchor>
std::pair<double, double> bestInTurn(Measured measured, Anchor anchor, int repeats = kRepeats) {
    double fastestMeasured = 1e300, fastestAnchor = 1e300;
    for (int i = 0; i < repeats; ++i) {
        fastestMeasured = std::min(fastestMeasured, measured());
        fastestAnchor = std::min(fastestAnchor, anchor());
    }
    return {fastestMeasured, fastestAnchor};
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

// A fresh folder of its own under `parent` (the temporary folder unless
// given), made at once; it goes, with all it holds, when this does.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& name,
                             const std::filesystem::path& parent = std::filesystem::temp_directory_path())
        : path_(parent / name) {
        std::error_code error;
        std::filesystem::create_directories(path_, error);
        if (error) fail("making the folder " + path_.string(), error.message());
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path catalogue() const { return path_ / "Movkem.Dat"; }

private:
    std::filesystem::path path_;
};

// Reads the whole file into the page cache through a small buffer: read
// whole into memory, a large file would leave the heap grown, and what is
// timed after would skip the page faults the program pays.
inline void warmUp(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return;
    char buffer[64 << 10];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
    ::close(fd);
}

// Writes a generated catalogue of `records` films to `file`; stops the
// program, saying why, when it cannot be written.
inline void writeCatalogue(const std::filesystem::path& file, std::int64_t records) {
    errno = 0;
    if (!WriteCatalogue(file.string(), {records, 1}))
        fail("writing the catalogue " + file.string(), errno ? errorText(errno) : "the stream failed");
}

// "Movkem.Dat" of `records` generated films in a fresh folder under
// `parent` (the temporary folder unless given), written back and read once
// so that every timing starts on warm files. Stops the program when it
// cannot be written.
class CatalogueFolder : public TemporaryFolder {
public:
    CatalogueFolder(const std::string& benchName, std::int64_t records,
                    const std::filesystem::path& parent = std::filesystem::temp_directory_path())
        : TemporaryFolder(benchName + "-" + std::to_string(::getpid()) + "-" + std::to_string(records), parent) {
        writeCatalogue(catalogue(), records);
        ::sync();
        warmUp(catalogue());
    }

    double megabytes() const { return static_cast<double>(std::filesystem::file_size(catalogue())) / 1e6; }
};

// A fresh temporary folder whose "Movkem.Dat" is a damaged record file of
// 1 TB, sparse (it reads as zero bytes and takes no room), far past the
// largest catalogue, so the program opens it read-only.
class SparseTerabyteFolder : public TemporaryFolder {
public:
    static constexpr std::int64_t kBytes = 1'000'000'000'000;

    explicit SparseTerabyteFolder(const std::string& benchName)
        : TemporaryFolder(benchName + "-sparse-" + std::to_string(::getpid())) {
        std::ofstream(catalogue()).close();
        std::filesystem::resize_file(catalogue(), kBytes);
    }
};

// How a child process ended, in words, from its wait status.
inline std::string endingOf(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("killed by signal ") + ::strsignal(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

// One `grep -c -i text file` run in milliseconds, grep started directly
// (no shell) with LC_ALL=C, its output thrown away. Its status 1, for no
// line counted, is no failure.
inline double grepMilliseconds(const std::string& text, const std::filesystem::path& file) {
    std::vector<std::string> environment{"LC_ALL=C"};
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).substr(0, 7) != "LC_ALL=") environment.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string args[] = {"grep", "-c", "-i", text, file.string()};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), args[4].data(), nullptr};

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = 0;
    const auto start = Clock::now();
    const int spawned = ::posix_spawnp(&pid, "grep", &actions, nullptr, argv, envp.data());
    if (spawned == 0) ::waitpid(pid, &status, 0);
    const double ms = millisecondsSince(start);
    ::posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) fail("starting grep", errorText(spawned));
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) fail("grep over " + file.string(), endingOf(status));
    return ms;
}

// A field of /proc/self/status in KiB ("VmHWM", "VmRSS"); -1 when absent.
inline long statusKiB(const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, field.size() + 1, field + ":") == 0) return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

// The peak memory of what runs between its making and peakMegabytes(),
// beyond what the process already held: the set-up's own peak is cleared
// (the kernel's peak resident size is reset to the present one), and the
// memory it freed is handed back first, so that what the measured part
// allocates shows even where it reuses the set-up's freed memory.
class PeakMemory {
public:
    PeakMemory() {
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        before_ = statusKiB("VmRSS");
        reset_ = statusKiB("VmHWM") <= before_ + 1024;
    }
    // Megabytes beyond the memory held before; -1 when the peak could not
    // be reset (it would include the set-up's).
    double peakMegabytes() const {
        return reset_ ? static_cast<double>(statusKiB("VmHWM") - before_) / 1024.0 : -1;
    }

private:
    long before_ = 0;
    bool reset_ = false;
};

} // namespace bench
