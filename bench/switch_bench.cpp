// reelkeep-switch-bench [SWITCHES] [--files N]
//
// Times what one Auto Save switch costs on the disk: the settings file
// "AutoSave" written as the Preference menu writes it, flipping between
// "YES" and "NO", SWITCHES times (200) in a temporary folder of its own.
// With --files N the folder first holds N other files, as a catalogue
// folder with many PDFs or copies may: what a write costs there shows
// whether it looks at the whole folder. The anchor is the least such a
// write costs: the same file replaced by hand (written beside itself,
// fdatasync, renamed into place, the folder fsync'd), which looks at no
// other file; the ratio of the medians shows what the program adds. Prints
// the median, the 95th percentile and the slowest write of each.
#include "BenchSupport.h"

#include "platform/files/FileTable.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The file replaced as plainly as it can be and still survive a crash.
void replaceByHand(const fs::path& folder, const std::string& name, const std::string& line) {
    const std::string target = (folder / name).string(), beside = (folder / ("." + name + ".new")).string();
    const std::string bytes = line + "\r\n";
    // The step's name is made only on a failure, out of the time taken.
    auto check = [&](bool ok, const char* step) {
        if (!ok) bench::fail(std::string(step) + " in the replacement by hand of " + target, bench::errorText(errno));
    };
    const int fd = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    check(fd >= 0, "opening the file beside");
    check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "writing the file beside");
    check(::fdatasync(fd) == 0, "fdatasync of the file beside");
    check(::close(fd) == 0, "closing the file beside");
    check(::rename(beside.c_str(), target.c_str()) == 0, "renaming it into place");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    check(dir >= 0, "opening the folder");
    check(::fsync(dir) == 0, "fsync of the folder");
    ::close(dir);
}

} // namespace

int main(int argc, char** argv) {
    int switches = 200;
    long others = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--files") == 0 && i + 1 < argc) others = std::max(0L, std::atol(argv[++i]));
        else switches = std::max(1, std::atoi(argv[i]));
    }
    const fs::path folder = fs::temp_directory_path() / ("reelkeep-switch-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (long i = 0; i < others; ++i) std::ofstream(folder / ("Film" + std::to_string(i) + ".txt")) << "x";
    platform::FileTable files(folder.string());
    const auto [program, byHand] = bench::timeInTurn(
        switches,
        [&](int i) {
            if (const platform::FileStatus written = files.replaceLine("AutoSave", i % 2 ? "NO" : "YES"); !written)
                bench::fail("switch " + std::to_string(i + 1) + ", writing AutoSave", written.message);
        },
        [&](int i) { return replaceByHand(folder, "AutoSave", i % 2 ? "NO" : "YES"); });
    std::printf("Auto Save switch, %d writes of \"AutoSave\" in %s beside %ld other files:\n", switches,
                folder.c_str(), others);
    bench::printSpread("as the Preference menu writes it", program);
    bench::printSpread("replaced by hand (its anchor)", byHand);
    std::printf("  switch/anchor %.2fx\n", program.median / byHand.median);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return 0;
}
