// reelkeep-list-bench [--no-sparse] [RECORDS...]
//
// Times the worst list walk: View All Genre with a code no film has, on
// generated catalogues of 100,000 and 1,000,000 films (or of the sizes
// given), sorted by the sort run. The walk reads the whole titles index and
// tests the genre of every record it names, finds nothing, blanks the grid
// and ends with "End of file!". Timed in the same run, best of five on warm
// files: `LC_ALL=C grep -c -i` for the same code over the record file, and
// the ratio of the two. The walk's peak memory is what it holds beyond the
// program before it (the sort run's peak is not counted); the goal is at
// most 64 MB whatever the size. Last, the same walk and the first page of
// View All Titles over a damaged record file: 1 TB, sparse, far past the
// largest catalogue, its titles index naming 100,000 records spread over
// it. The window first decides, as the program does at start, whether the
// catalogue opens read-only; the 1 TB file must, or the bench stops.
// --no-sparse leaves that last walk out.
#include "BenchSupport.h"

#include "app/MainForm.h"
#include "app/ReadOnlyStart.h"
#include "browse/ListViews.h"
#include "browse/SortRun.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/files/FileTable.h"
#include "platform/forms/Application.h"
#include "platform/help/HelpSystem.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kNoFilmsCode = "ZQ";

// The main window as the program starts it: read-only or not decided
// first, then shown.
struct Window {
    explicit Window(const fs::path& folder) : files(folder.string()) {
        app.setDialogs(&dialogs);
        form = std::make_unique<app::MainForm>(app, files, help, folder.string());
        (void)app::DecideReadOnly(*form);
        form->w.show();
    }
    forms::Application app{"Reelkeep Vantor Edition"};
    platform::ScriptedDialogs dialogs;
    platform::HelpSystem help;
    platform::FileTable files;
    std::unique_ptr<app::MainForm> form;
};

double runGenreList(Window& window) {
    window.dialogs.queueInput(kNoFilmsCode);
    window.dialogs.queueMsg(platform::MsgResult::Ok);
    window.dialogs.shown().clear();
    const auto start = bench::Clock::now();
    window.form->guarded([&] { browse::mnuFindAllGenre_Click(*window.form, browse::GenreListCall::Menu); });
    const double ms = bench::millisecondsSince(start);
    const auto& shown = window.dialogs.shown();
    if (shown.size() != 2 || shown.back().text != "End of file!")
        bench::fail("View All Genre \"" + std::string(kNoFilmsCode) + "\"",
                    "it did not read to its end; it said: " + (shown.empty() ? "nothing" : shown.back().text));
    return ms;
}

void benchmark(std::int64_t records) {
    const bench::CatalogueFolder folder("reelkeep-list-bench", records);
    double walk = 0, grep = 0, peak = 0;
    {
        Window window(folder.path());
        window.form->guarded([&] { browse::SortIndexFiles(*window.form); });
        window.form->cmdReset_Click();
        ::sync();
        const bench::PeakMemory memory;
        walk = bench::best([&] { return runGenreList(window); });
        peak = memory.peakMegabytes();
        grep = bench::best([&] { return bench::grepMilliseconds(kNoFilmsCode, folder.catalogue()); });
    }
    std::printf("%9lld films (%6.1f MB): View All Genre \"%s\" %8.1f ms   LC_ALL=C grep -c -i %8.1f ms   "
                "walk/grep %5.2fx (goal: at most 3x)   walk's peak memory %6.1f MB (goal: at most 64 MB)\n",
                static_cast<long long>(records), folder.megabytes(), kNoFilmsCode, walk, grep, walk / grep, peak);
}

void sparseBenchmark() {
    constexpr std::int64_t kLines = 100000;
    const bench::SparseTerabyteFolder sparse("reelkeep-list-bench");
    const fs::path& folder = sparse.path();
    std::string index;
    for (std::int64_t n = 1; n <= kLines; ++n) {
        std::string line = "Film " + std::to_string(n);
        line.resize(40, ' ');
        const std::string number = std::to_string(n * 99); // spread, within the 7 digits of a line
        index += line + std::string(7 - number.size(), ' ') + number + "\r\n";
    }
    std::ofstream(folder / "Titlekem.Dat", std::ios::binary) << index;
    std::ofstream(folder / "Titlekem", std::ios::binary) << kLines << "\r\n";
    double walk = 0, titles = 0, peak = 0;
    {
        Window window(folder);
        if (!window.files.readOnly())
            bench::fail("opening the 1 TB sparse record file", "it did not open read-only");
        const bench::PeakMemory memory;
        walk = bench::best([&] { return runGenreList(window); });
        titles = bench::best([&] {
            const auto start = bench::Clock::now();
            window.form->guarded([&] { browse::ViewAllList(*window.form, "Title"); });
            const double ms = bench::millisecondsSince(start);
            if (window.form->s.HitCount != 20)
                bench::fail("View All Titles over the 1 TB file",
                            "it showed " + std::to_string(window.form->s.HitCount) + " titles, not a page of 20");
            window.form->cmdReset_Click();
            return ms;
        });
        peak = memory.peakMegabytes();
    }
    std::printf("1 TB sparse record file, read-only, %lld index lines: View All Genre \"%s\" %8.1f ms   "
                "View All Titles %6.1f ms   peak memory of both %6.1f MB (goal: at most 64 MB)\n",
                static_cast<long long>(kLines), kNoFilmsCode, walk, titles, peak);
}

} // namespace

int main(int argc, char** argv) {
    // --no-sparse leaves the 1 TB walk out, for a quick run that only shows
    // that the walks still run; the sizes follow it.
    const bool sparse = argc < 2 || std::string(argv[1]) != "--no-sparse";
    if (!sparse) --argc, ++argv;
    std::printf("The worst list walk against grep over the record file, best of %d\n", bench::kRepeats);
    for (auto records : bench::sizesFrom(argc, argv, {100000, 1000000})) benchmark(records);
    if (sparse) sparseBenchmark();
    return 0;
}
