// reelkeep-switch-bench [SWITCHES]
//
// Times what one Auto Save switch costs on the disk: the settings file
// "AutoSave" written as the Preference menu writes it, flipping between
// "YES" and "NO", SWITCHES times (200) in a temporary folder of its own.
// Prints the median, the 95th percentile and the slowest write.
#include "BenchSupport.h"

#include "platform/files/FileTable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using bench::Clock;

int main(int argc, char** argv) {
    const int switches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const fs::path folder = fs::temp_directory_path() / ("reelkeep-switch-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    platform::FileTable files(folder.string());
    std::vector<double> ms;
    for (int i = 0; i < switches; ++i) {
        const auto start = Clock::now();
        const platform::FileStatus written = files.replaceLine("AutoSave", i % 2 ? "NO" : "YES");
        ms.push_back(bench::millisecondsSince(start));
        if (!written) {
            std::fprintf(stderr, "%s\n", written.message.c_str());
            return 1;
        }
    }
    std::sort(ms.begin(), ms.end());
    std::printf("Auto Save switch, %d writes of \"AutoSave\" in %s:\n", switches, folder.c_str());
    std::printf("  median %7.3f ms   95%% %7.3f ms   slowest %7.3f ms\n", ms[ms.size() / 2],
                ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back());
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return 0;
}
