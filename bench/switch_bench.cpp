// reelkeep-switch-bench [SWITCHES] [--files N]
//
// Times what one Auto Save switch costs on the disk: the settings file
// "AutoSave" written as the Preference menu writes it, flipping between
// "YES" and "NO", SWITCHES times (200) in a temporary folder of its own.
// With --files N the folder first holds N other files, as a catalogue
// folder with many PDFs or copies may: what a write costs there shows
// whether it looks at the whole folder. Prints the median, the 95th
// percentile and the slowest write.
#include "BenchSupport.h"

#include "platform/files/FileTable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using bench::Clock;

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
    std::printf("Auto Save switch, %d writes of \"AutoSave\" in %s beside %ld other files:\n", switches,
                folder.c_str(), others);
    std::printf("  median %7.3f ms   95%% %7.3f ms   slowest %7.3f ms\n", ms[ms.size() / 2],
                ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back());
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return 0;
}
