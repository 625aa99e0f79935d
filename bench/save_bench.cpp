// reelkeep-save-bench [RECORDS] [SAVES]
//
// Times Save on a generated catalogue of 100,000 records (or RECORDS): the
// record write as the program does it, flushed to the disk before Save
// reports success, for an edit (a record in the middle) and for a new film
// (one past the end). The anchor of each is the least a flushed write
// costs: the same bytes written by hand with pwrite and fdatasync, for an
// edit in place and past the end, into a copy of the catalogue beside it
// (never into the catalogue the program holds: a write there from outside
// its own Saves is a change from outside, and the next Save rightly
// refuses). The ratio of the medians shows what Save adds to it. Beside
// them, the same write left in the page cache. Prints the median, the 95th
// percentile and the slowest of SAVES saves (50).
#include "BenchSupport.h"

#include "platform/files/FileTable.h"
#include "records/CatalogRecord.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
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

} // namespace

int main(int argc, char** argv) {
    const std::int64_t records = argc > 1 ? std::atoll(argv[1]) : 100000;
    const int saves = argc > 2 ? std::atoi(argv[2]) : 50;
    const bench::CatalogueFolder catalogue("reelkeep-save-bench", records);
    const fs::path& folder = catalogue.path();
    const std::string file = (folder / records::kRecordFile).string();
    // The anchor's own file: the same bytes on the same disk.
    const fs::path anchorFile = folder / "Anchor.Dat";
    std::error_code copied;
    fs::copy_file(file, anchorFile, copied);
    if (copied) bench::fail("copying " + file + " for the anchor", copied.message());
    bench::warmUp(anchorFile);

    records::CatalogRecord film;
    film.setField("Title", "Gamma, The");
    platform::FileTable files(folder.string());
    if (const platform::FileStatus opened =
            files.openRandom(1, records::kRecordFile, static_cast<int>(records::kRecordLength));
        !opened)
        bench::fail("opening " + file, opened.message);
    // Held as the program holds it, so every put looks that the name still
    // leads to this very file and that nothing else wrote it.
    if (const platform::FileStatus held = files.holdOpenFile(1); !held) bench::fail("holding " + file, held.message);
    auto save = [&](const char* what, std::int64_t record) {
        if (const platform::FileStatus saved = files.put(1, record, film.bytes()); !saved)
            bench::fail(std::string(what) + " of record " + std::to_string(record), saved.message);
    };

    const int fd = ::open(anchorFile.c_str(), O_RDWR);
    if (fd < 0) bench::fail("opening " + anchorFile.string(), bench::errorText(errno));
    auto offsetOf = [](std::int64_t record) {
        return (record - 1) * static_cast<std::int64_t>(records::kRecordLength);
    };
    auto byHand = [&](std::int64_t record, bool flushed) {
        // The step's name is made only on a failure, out of the time taken.
        auto failed = [&](const char* what, const std::string& why) {
            bench::fail(std::string(what) + " by hand of record " + std::to_string(record), why);
        };
        const ssize_t wrote = ::pwrite(fd, film.bytes().data(), film.bytes().size(), offsetOf(record));
        if (wrote < 0) failed("the pwrite", bench::errorText(errno));
        if (wrote != static_cast<ssize_t>(film.bytes().size())) failed("the pwrite", "a short write");
        if (flushed && ::fdatasync(fd) != 0) failed("the fdatasync", bench::errorText(errno));
    };

    std::printf("Save on %lld records, %d saves each, on %s\n", static_cast<long long>(records), saves,
                folder.c_str());
    const bench::PeakMemory memory;
    const auto [edit, editByHand] = bench::timeInTurn(
        saves, [&](int i) { save("the Save of an edit", records / 2 + i); },
        [&](int i) { byHand(records / 2 + i, true); });
    // Each new film goes one past the end of its own file.
    const auto [added, addedByHand] = bench::timeInTurn(
        saves, [&](int i) { save("the Save of a new film", records + 1 + i); },
        [&](int i) { byHand(records + 1 + i, true); });
    const bench::Spread cached = time(saves, [&](int i) { byHand(records / 2 + i, false); });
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
