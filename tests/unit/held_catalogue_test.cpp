// A running program writes only into the catalogue file it judged at its
// start and holds: once another file is renamed over it from outside (a
// restore, a copy, a sync tool), or it is moved away, no Save and no Sort
// touches either file. The person is told what happened and how to go on,
// and the catalogue is read-only for the rest of the run.
#include "catalogue_files.h"
#include "main_window_fixture.h"

#include "platform/disk/Seam.h"
#include "platform/forms/MenuItem.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

namespace fs = std::filesystem;

namespace {

const std::string kReplaced =
    "The catalogue file \"Movkem.Dat\" was replaced or moved since the program opened it, so nothing is written "
    "into it.\r\nStart the program again to work on the file that stands there now. Until then the catalogue is "
    "open read-only.";

class HeldCatalogue : public MainWindowTest {
protected:
    void SetUp() override {
        writeFile("Movkem.Dat", ours());
        fs::create_hard_link(folder_.path() / "Movkem.Dat", folder_.path() / "Held.Dat");
    }
    static std::string ours() {
        return unittest::recordBytes({"Alien", "SF", "V"}) + unittest::recordBytes({"Heat", "CR", "D"});
    }
    std::string lastNotice() { return dialogs.shown().empty() ? std::string() : dialogs.shown().back().text; }
    // What happens to the catalogue's name from outside while the program runs.
    struct Change {
        const char* what;
        std::optional<std::string> cameInstead; // none: moved away
    };
    std::vector<Change> changes() const {
        return {{"a sound catalogue renamed over it", unittest::recordBytes({"Rebecca", "DR", "V"})},
                {"copied as text", std::string(647, 'x') + "\n" + std::string(647, 'y') + "\n"},
                {"moved away", std::nullopt}};
    }
    void happen(const Change& change) {
        fs::remove(folder_.path() / "Movkem.Dat");
        if (!change.cameInstead) return;
        writeFile("Copied.Dat", *change.cameInstead);
        fs::rename(folder_.path() / "Copied.Dat", folder_.path() / "Movkem.Dat");
    }
    // Neither the held file nor the one that came took a byte.
    void expectNothingWritten(const Change& change) {
        EXPECT_EQ(folder_.read("Held.Dat"), ours());
        if (change.cameInstead) {
            EXPECT_EQ(folder_.read("Movkem.Dat"), *change.cameInstead);
        } else {
            EXPECT_FALSE(folder_.exists("Movkem.Dat")) << "nothing is made in its place";
        }
    }
    void expectReadOnlyFromNowOn() {
        EXPECT_TRUE(program_->files().readOnly());
        EXPECT_EQ(main().titleNote(), " (read-only)");
        app().userClick(main().control("cmdEdit"));
        EXPECT_NE(lastNotice().find("because its file was replaced or moved since the program opened it"),
                  std::string::npos)
            << lastNotice();
    }
};

} // namespace

// An edit of film 1 saved after the file under the name changed: the old
// file no name leads to would take the film and lose it at the end of the
// run, a file copied in as text would have film 2's first byte overwritten.
// So too where the file system keeps no locks: the program holds the file
// all the same, unlocked.
TEST_F(HeldCatalogue, ASaveAfterTheFileWasReplacedOrMovedWritesNothing) {
    for (const bool keepsLocks : {true, false}) {
        for (const Change& change : changes()) {
            SCOPED_TRACE(std::string(change.what) + (keepsLocks ? "" : ", on a file system without locks"));
            TearDown();
            dialogs.shown().clear();
            fs::remove(folder_.path() / "Movkem.Dat");
            fs::create_hard_link(folder_.path() / "Held.Dat", folder_.path() / "Movkem.Dat");
            {
                const platform::disk::SeamScope seam([keepsLocks](platform::disk::Call call, const std::string&) {
                    return call == platform::disk::Call::TryLock && !keepsLocks ? ENOLCK : 0;
                });
                start();
            }
            ASSERT_FALSE(program_->files().readOnly());
            app().userClick(main().control("cmdEdit"));
            app().userClick(main().control("txtTitle"));
            app().userType("Covenant");
            happen(change);
            app().userClick(main().control("cmdSave"));

            EXPECT_EQ(lastNotice(), "The record could not be saved.\r\n" + kReplaced +
                                        "\r\nYour typed record is still on the screen.");
            expectNothingWritten(change);
            expectReadOnlyFromNowOn();
            expectNothingWritten(change);
        }
    }
}

// The sort engine reads the records by name: a Sort after the file changed
// would index films that are not this program's catalogue.
TEST_F(HeldCatalogue, ASortAfterTheFileWasReplacedOrMovedSortsNothing) {
    for (const Change& change : changes()) {
        SCOPED_TRACE(change.what);
        TearDown();
        dialogs.shown().clear();
        fs::remove(folder_.path() / "Movkem.Dat");
        fs::create_hard_link(folder_.path() / "Held.Dat", folder_.path() / "Movkem.Dat");
        start();
        happen(change);
        dialogs.queueMsg(platform::MsgResult::Ok);
        app().userMenu(main().menu("mnuSort"));

        EXPECT_EQ(lastNotice(), "The records were not sorted into \"Titlekem.Dat\".\r\n" + kReplaced);
        EXPECT_FALSE(folder_.exists("Titlekem.Dat"));
        EXPECT_FALSE(folder_.exists("Titlekem"));
        expectNothingWritten(change);
        expectReadOnlyFromNowOn();
    }
}
