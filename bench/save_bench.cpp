// reelkeep-save-bench [RECORDS] [SAVES]
//
// Times Save on a generated catalogue of 100,000 records (or RECORDS): the
// record write as the program does it, flushed to the disk before Save
// reports success, for an edit (a record in the middle) and for a new film
// (one past the end), beside the same write left in the page cache. Prints
// the median, the 95th percentile and the slowest of SAVES saves (50).
#include "BenchSupport.h"

#include "platform/files/FileTable.h"
#include "platform/files/PosixIo.h"
#include "records/CatalogRecord.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;
using bench::Clock;

namespace {

struct Figures {
    double median, p95, slowest;
};

template <class Save> Figures time(int saves, Save save) {
    std::vector<double> ms;
    for (int i = 0; i < saves; ++i) {
        const auto start = Clock::now();
        save(i);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back()};
}

void print(const char* what, const Figures& f) {
    std::printf("  %-46s median %7.2f ms   95%% %7.2f ms   slowest %7.2f ms\n", what, f.median, f.p95, f.slowest);
}

void fail(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t records = argc > 1 ? std::atoll(argv[1]) : 100000;
    const int saves = argc > 2 ? std::atoi(argv[2]) : 50;
    const bench::CatalogueFolder catalogue("reelkeep-save-bench", records);
    const fs::path& folder = catalogue.path();
    const std::string file = (folder / records::kRecordFile).string();

    records::CatalogRecord film;
    film.setField("Title", "Gamma, The");
    platform::FileTable files(folder.string());
    if (!files.openRandom(1, records::kRecordFile, static_cast<int>(records::kRecordLength)))
        fail("cannot open " + file);

    std::printf("Save on %lld records, %d saves each, on %s\n", static_cast<long long>(records), saves,
                folder.c_str());
    const bench::PeakMemory memory;
    print("edit, flushed to the disk (as Save does)", time(saves, [&](int i) {
              if (!files.put(1, records / 2 + i, film.bytes())) fail("put failed");
          }));
    print("new film, flushed to the disk (as Save does)", time(saves, [&](int i) {
              if (!files.put(1, records + 1 + i, film.bytes())) fail("put failed");
          }));
    const int fd = ::open(file.c_str(), O_RDWR);
    print("edit, left in the page cache (for comparison)", time(saves, [&](int i) {
              const auto at = static_cast<std::int64_t>(records / 2 + i) * static_cast<std::int64_t>(records::kRecordLength);
              if (platform::posix::writeAll(fd, film.bytes(), at) != 0) fail("write failed");
          }));
    ::close(fd);
    std::printf("  peak memory of the saves: %.1f MB\n", memory.peakMegabytes());
    return 0;
}
