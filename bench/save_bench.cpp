// reelkeep-save-bench [RECORDS] [SAVES]
//
// Times Save on a generated catalogue of 100,000 records (or RECORDS): the
// record write as the program does it, flushed to the disk before Save
// reports success, for an edit (a record in the middle) and for a new film
// (one past the end). The anchor of each is the least a flushed write
// costs: the same bytes written by hand with pwrite and fdatasync, for an
// edit in place and past the end; the ratio of the medians shows what Save
// adds to it. Beside them, the same write left in the page cache. Prints
// the median, the 95th percentile and the slowest of SAVES saves (50).
#include "BenchSupport.h"

#include "platform/files/FileTable.h"
#include "records/CatalogRecord.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;
using bench::Clock;

namespace {

template <class Save> bench::Spread time(int saves, Save save) {
    std::vector<double> ms;
    for (int i = 0; i < saves; ++i) {
        const auto start = Clock::now();
        save(i);
        ms.push_back(bench::millisecondsSince(start));
    }
    return bench::spreadOf(std::move(ms));
}

void printRatio(const char* what, const bench::Spread& save, const bench::Spread& anchor) {
    std::printf("  %-52s %.2fx\n", what, save.median / anchor.median);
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
    // Held as the program holds it, so every put looks that the name still
    // leads to this very file.
    if (!files.holdOpenFile(1)) fail("cannot hold " + file);

    const int fd = ::open(file.c_str(), O_RDWR);
    if (fd < 0) fail("cannot open " + file);
    auto offsetOf = [](std::int64_t record) {
        return (record - 1) * static_cast<std::int64_t>(records::kRecordLength);
    };
    auto byHand = [&](std::int64_t record, bool flushed) {
        return ::pwrite(fd, film.bytes().data(), film.bytes().size(), offsetOf(record)) ==
                   static_cast<ssize_t>(film.bytes().size()) &&
               (!flushed || ::fdatasync(fd) == 0);
    };

    std::printf("Save on %lld records, %d saves each, on %s\n", static_cast<long long>(records), saves,
                folder.c_str());
    const bench::PeakMemory memory;
    const auto [edit, editByHand] = bench::timeInTurn(
        saves, [&](int i) { return static_cast<bool>(files.put(1, records / 2 + i, film.bytes())); },
        [&](int i) { return byHand(records / 2 + saves + i, true); });
    // Save's new films and those by hand alternate past the end.
    const auto [added, addedByHand] = bench::timeInTurn(
        saves, [&](int i) { return static_cast<bool>(files.put(1, records + 1 + 2 * i, film.bytes())); },
        [&](int i) { return byHand(records + 2 + 2 * i, true); });
    const bench::Spread cached = time(saves, [&](int i) {
        if (!byHand(records / 2 + i, false)) fail("the write by hand failed");
    });
    const double peak = memory.peakMegabytes();
    ::close(fd);

    bench::printSpread("edit, flushed to the disk (as Save does)", edit);
    bench::printSpread("edit, pwrite and fdatasync by hand (its anchor)", editByHand);
    bench::printSpread("new film, flushed to the disk (as Save does)", added);
    bench::printSpread("new film, pwrite and fdatasync by hand (its anchor)", addedByHand);
    bench::printSpread("edit, left in the page cache (for comparison)", cached);
    printRatio("Save/anchor, edit:", edit, editByHand);
    printRatio("Save/anchor, new film:", added, addedByHand);
    std::printf("  peak memory of the saves: %.1f MB\n", peak);
    return 0;
}
