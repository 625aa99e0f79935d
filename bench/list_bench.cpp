// reelkeep-list-bench [RECORDS...]
//
// Times the worst list walk: View All Genre with a code no film has, on a
// generated catalogue of 100,000 films (or of the sizes given), sorted by
// the sort run. The walk reads the whole titles index and every record it
// names, finds nothing, blanks the grid and ends with "End of file!". Timed
// in the same run, best of five on warm files: `grep -c -i` for the same
// code over the record file, and the ratio of the two.
#include "CatalogueGenerator.h"

#include "app/MainForm.h"
#include "browse/ListViews.h"
#include "browse/SortRun.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/files/FileTable.h"
#include "platform/forms/Application.h"
#include "platform/help/HelpSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRepeats = 5;
constexpr const char* kNoFilmsCode = "ZQ";

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class Run> double best(Run run) {
    double fastest = 1e300;
    for (int i = 0; i < kRepeats; ++i) fastest = std::min(fastest, run());
    return fastest;
}

struct Window {
    explicit Window(const fs::path& folder) : files(folder.string()) {
        app.setDialogs(&dialogs);
        form = std::make_unique<app::MainForm>(app, files, help, folder.string());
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
    const auto start = Clock::now();
    window.form->guarded([&] { browse::mnuFindAllGenre_Click(*window.form, browse::GenreListCall::Menu); });
    const double ms = millisecondsSince(start);
    const auto& shown = window.dialogs.shown();
    if (shown.size() != 2 || shown.back().text != "End of file!") {
        std::fprintf(stderr, "the genre list did not read to its end\n");
        std::exit(1);
    }
    return ms;
}

double runGrep(const fs::path& folder) {
    const std::string command =
        std::string("grep -c -i ") + kNoFilmsCode + " '" + (folder / "Movkem.Dat").string() + "' > /dev/null";
    const auto start = Clock::now();
    // grep exits 1 when it counts no line: that is no failure here.
    if (std::system(command.c_str()) == -1) {
        std::fprintf(stderr, "grep could not be run\n");
        std::exit(1);
    }
    return millisecondsSince(start);
}

void benchmark(std::int64_t records) {
    const fs::path folder = fs::temp_directory_path() /
                            ("reelkeep-list-bench-" + std::to_string(::getpid()) + "-" + std::to_string(records));
    fs::create_directories(folder);
    if (!bench::WriteCatalogue((folder / "Movkem.Dat").string(), {records, 1})) {
        std::fprintf(stderr, "cannot write the catalogue in %s\n", folder.c_str());
        std::exit(1);
    }
    double walk = 0, grep = 0;
    {
        Window window(folder);
        window.form->guarded([&] { browse::SortIndexFiles(*window.form); });
        window.form->cmdReset_Click();
        ::sync();
        walk = best([&] { return runGenreList(window); });
        grep = best([&] { return runGrep(folder); });
    }
    std::printf("%9lld films (%6.1f MB): View All Genre \"%s\" %8.1f ms   grep -c -i %8.1f ms   walk/grep %5.2fx "
                "(goal: at most 3x)\n",
                static_cast<long long>(records), static_cast<double>(fs::file_size(folder / "Movkem.Dat")) / 1e6,
                kNoFilmsCode, walk, grep, walk / grep);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::int64_t> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoll(argv[i]));
    if (sizes.empty()) sizes = {100000};
    std::printf("The worst list walk against grep over the record file, best of %d\n", kRepeats);
    for (auto records : sizes) benchmark(records);
    return 0;
}
