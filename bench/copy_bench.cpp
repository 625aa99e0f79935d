// reelkeep-copy-bench [MEGABYTES]
//
// Times the copy to a drive (FileTable::fileCopy) of a 65 MB file (or
// MEGABYTES) over an older copy of it, as the copy window does it: the new
// copy written whole beside the target, flushed, renamed into place. Beside
// it, `cp` of the same file followed by `sync` of the target. Best of five.
#include "BenchSupport.h"

#include "platform/files/FileTable.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const std::int64_t megabytes = argc > 1 ? std::atoll(argv[1]) : 65;
    const fs::path folder = fs::temp_directory_path() / ("reelkeep-copy-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder / "drive");
    {
        errno = 0;
        std::mt19937_64 random(7);
        std::string block(1 << 20, '\0');
        std::ofstream out(folder / "Movkem.Dat", std::ios::binary);
        for (std::int64_t i = 0; i < megabytes; ++i) {
            for (std::size_t at = 0; at + 8 <= block.size(); at += 8) {
                const std::uint64_t bits = random();
                std::memcpy(block.data() + at, &bits, 8);
            }
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
        if (!out) bench::fail("writing " + (folder / "Movkem.Dat").string(), errno ? bench::errorText(errno) : "the stream failed");
    }
    platform::FileTable files(folder.string());
    const bench::PeakMemory memory;
    const double copy = bench::best([&] {
        const auto start = bench::Clock::now();
        if (const platform::FileStatus copied = files.fileCopy("Movkem.Dat", "drive/Movkem.Dat"); !copied)
            bench::fail("the copy to the drive folder", copied.message);
        return bench::millisecondsSince(start);
    });
    const double peak = memory.peakMegabytes();
    const std::string cp = "cp '" + (folder / "Movkem.Dat").string() + "' '" + (folder / "drive" / "Cp.Dat").string() +
                           "' && sync '" + (folder / "drive" / "Cp.Dat").string() + "'";
    const double plain = bench::best([&] {
        const auto start = bench::Clock::now();
        if (const int status = std::system(cp.c_str()); status != 0)
            bench::fail("cp and sync", status < 0 ? bench::errorText(errno) : bench::endingOf(status));
        return bench::millisecondsSince(start);
    });
    std::printf("copy of %lld MB to a drive folder (best of %d)\n", static_cast<long long>(megabytes), bench::kRepeats);
    std::printf("  fileCopy, written beside and renamed  %8.1f ms  %7.1f MB/s\n", copy, megabytes * 1000.0 / copy);
    std::printf("  cp, then sync of the target           %8.1f ms  %7.1f MB/s\n", plain, megabytes * 1000.0 / plain);
    std::printf("  ratio                                 %8.2f\n", copy / plain);
    std::printf("  fileCopy's peak memory                %8.1f MB\n", peak);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return 0;
}
