// A read-only catalogue's folder refuses every writer of the process, each
// through the one refusal and with its reason, for as long as the file table
// that was made read-only lives.
#include "browse/SortRun.h"
#include "platform/files/FileTable.h"
#include "platform/disk/ReadOnlyFolder.h"
#include "platform/disk/Replacement.h"
#include "platform/sortengine/SortEngine.h"
#include "records/CatalogRecord.h"
#include "folder_snapshot.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::FileStatus;

const std::string kWhy = "another copy of the program has it open";

TEST(ReadOnlyFolder, EveryWriterOfTheProcessMeetsTheRefusalAndTakesItsReason) {
    unittest::TempFolder folder("reelkeep-read-only-");
    const std::string because = "The catalogue is open read-only, because " + kWhy + ".\r\nNothing is written into "
                                "its folder, so ";
    records::CatalogRecord film;
    film.setField("Title", "Alien");
    folder.write("Movkem.Dat", film.bytes());
    folder.write("Titlekem", "stale index\r\n");
    const std::string leftover = platform::disk::temporaryName("Titlekem", "Kil1ed");
    folder.write(leftover, "left by a killed run");
    fs::create_directory(folder.path() / "drive");

    auto table = std::make_unique<platform::FileTable>(folder.path().string());
    table->makeReadOnly(kWhy);
    const auto before = unittest::snapshot(folder.path());
    // Each writer is told only the folder: none of them is handed the table
    // or its reason.
    struct Writer {
        const char* name;
        std::function<std::string()> write; // what the writer reports
        std::string reported;
    };
    platform::FileTable another(folder.path().string());
    const Writer writers[] = {
        {"the write primitive",
         [&] { return std::to_string(platform::disk::Replacement(folder.path("AutoSave")).error()); },
         std::to_string(platform::disk::kCatalogueReadOnly)},
        {"a one-line file through any table of the process",
         [&] { return another.replaceLine("AutoSave", "NO").message; }, because + "\"AutoSave\" was not written."},
        {"a record file opened for writing where it is missing: it reads as empty and is not made",
         [&] {
             const FileStatus opened = another.openRandom(2, "New.Dat", 649);
             return opened ? another.put(2, 1, "Heat").message : opened.message;
         },
         because + "\"New.Dat\" was not written."},
        {"the sort engine's output",
         [&] {
             std::int32_t count = 0, rc = 0;
             return sortengine::s_1mains(folder.path("Movkem.Dat"), folder.path("Titlekem"),
                                         browse::SortStatementText(browse::kSortPasses[0]), count, rc)
                 .message;
         },
         "Cannot write \"" + folder.path("Titlekem") + "\": the catalogue is open read-only, because " + kWhy},
        {"the sweep of what a killed run left",
         [&] {
             platform::disk::sweepOnce(folder.path(), "every name", [](const std::string&) { return true; });
             return std::string(fs::exists(folder.path(leftover)) ? "kept" : "swept");
         },
         "kept"},
    };
    for (const Writer& w : writers) EXPECT_EQ(w.write(), w.reported) << w.name;
    EXPECT_EQ(unittest::snapshot(folder.path()), before);

    // A folder below it (a drive) is another folder.
    EXPECT_TRUE(another.replaceLine((folder.path() / "drive" / "AutoSave").string(), "NO"));
    // The refusal ends with the table that was made read-only.
    another.closeAll();
    table.reset();
    EXPECT_EQ(platform::disk::Replacement(folder.path("AutoSave")).error(), 0);
}

} // namespace
