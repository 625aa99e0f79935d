// What the program writes into the catalogue folder, besides the records:
// every file replaced whole, a link in the folder replaced and never written
// through, a switch killed part way leaving the old word or the new one, and
// a folder that takes no new file named by its path.
#include "folder_snapshot.h"
#include "kill_part_way.h"
#include "main_window_fixture.h"

#include "app/ReadOnlyStart.h"
#include "platform/disk/Seam.h"
#include "records/CatalogRecord.h"

#include <cerrno>
#include <filesystem>
#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::MsgResult;
using unittest::snapshot;

namespace {

std::string film(const std::string& title) {
    records::CatalogRecord r;
    r.setField("Title", title);
    return r.bytes();
}

bool anyTemporary(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".tmp") return true;
    return false;
}

constexpr const char* kColorMenus[] = {"mnuBGColors", "mnuTxtBoxColor", "mnuTxtColor", "mnuMessColor"};

class FolderWrites : public MainWindowTest {
protected:
    void menu(app::Program& program, const char* name) { program.app().userMenu(program.mainWindow().menu(name)); }
    void click(app::Program& program, const char* name) {
        program.app().userClick(program.mainWindow().control(name));
    }

    // Every command of the main window that writes a file other than the
    // records, each answered as a person would: both switches, the four
    // colours, Default Colors, both ways to sort, and a new film saved and
    // sorted on leaving its last field (which writes "Last").
    void everyWrite(app::Program& program, platform::ScriptedDialogs& answers) {
        for (const char* sw : {"mnuAutoSave", "mnuAutoSort"}) {
            answers.queueMsg(MsgResult::Yes);
            menu(program, sw);
        }
        for (const char* colour : kColorMenus) {
            answers.queueColor(0x123456);
            menu(program, colour);
        }
        menu(program, "mnudefault");
        menu(program, "mnuSort");
        click(program, "cmdSort");
        click(program, "cmdNew");
        program.app().userType("Heat");
        click(program, "optnoteson");
        click(program, "txtRatings");
        program.app().userType("***");
        click(program, "optNotesoff");
    }
};

} // namespace

// Links in the folder to files elsewhere, some there and some missing: each
// writer replaces its link with a file of its own in the folder, and nothing
// where the links pointed is written or created.
TEST_F(FolderWrites, LinksInTheFolderAreReplacedNeverWrittenThrough) {
    unittest::TempFolder outside{"reelkeep-outside-"};
    writeFile("Movkem.Dat", film("Alien"));
    const std::vector<std::string> present = {"AutoSave", "BGColor", "txtBGColor", "txtForColor", "tagForColor",
                                              "Titlekem.Dat", "Titlekem", "DVDkem.Dat", "DVDkem"};
    const std::vector<std::string> missing = {"Fo1", "AutoSort", "Last", "Laserkem.Dat", "Laserkem"};
    for (const auto& name : present) {
        outside.write(name, "kept elsewhere\r\n");
        fs::create_symlink(outside.path() / name, folder_.path() / name);
    }
    for (const auto& name : missing) fs::create_symlink(outside.path() / name, folder_.path() / name);
    const auto before = snapshot(outside.path());

    start();
    everyWrite(*program_, dialogs);
    for (const auto& shown : dialogs.shown())
        EXPECT_NE(shown.icon, platform::MsgIcon::Exclamation) << shown.text;

    EXPECT_EQ(snapshot(outside.path()), before);
    for (const auto& name : present) EXPECT_FALSE(fs::is_symlink(folder_.path() / name)) << name;
    for (const auto& name : missing) EXPECT_FALSE(fs::is_symlink(folder_.path() / name)) << name;
    EXPECT_EQ(folder_.read("AutoSort"), "YES\r\n");
    EXPECT_EQ(folder_.read("Last"), " 2 \r\n");
    EXPECT_EQ(folder_.read("Titlekem"), " 2\r\n");
    EXPECT_FALSE(anyTemporary(folder_.path()));
}

// A switch killed at any moment leaves its file holding the old word or the
// new one, never nothing or part of a word; the next switch that runs whole
// clears away what the killed ones left.
TEST_F(FolderWrites, AKilledSwitchLeavesTheOldWordOrTheNew) {
    std::mt19937 random(7);
    writeFile("Movkem.Dat", film("Alien"));
    writeFile("Fo1", "NO\r\n");
    writeFile("AutoSave", "YES\r\n");
    for (int kill = 0; kill < 40; ++kill) {
        const std::string old = folder_.read("AutoSave");
        ASSERT_TRUE(old == "YES\r\n" || old == "NO\r\n")
            << "kill " << kill << ": \"" << old << "\"";
        // The child switches for ever, so every kill comes part way.
        const int killed = unittest::killPartWay(
            [&] {
                start();
                for (int turn = 0;; ++turn) {
                    dialogs.shown().clear();
                    dialogs.queueMsg(turn % 2 ? MsgResult::Yes : MsgResult::No);
                    menu(*program_, "mnuAutoSave");
                }
            },
            std::chrono::microseconds(15000), random);
        ASSERT_EQ(killed, 1);
    }

    start();
    dialogs.queueMsg(MsgResult::No);
    menu(*program_, "mnuAutoSave");
    EXPECT_EQ(folder_.read("AutoSave"), "NO\r\n");
    EXPECT_FALSE(anyTemporary(folder_.path()));
}

// Started in the catalogue's folder, as a person starts it, the program
// names that folder by its path: "." would not tell the person which one.
TEST(FolderThatTakesNoNewFile, IsNamedByItsPath) {
    unittest::TempFolder folder("reelkeep-started-in-");
    const fs::path startedIn = fs::current_path();
    fs::current_path(folder.path());
    const std::string named = fs::current_path().string();
    platform::FileTable files(".");
    const app::ReadOnlyVerdict verdict = [&] {
        const platform::disk::SeamScope seam([](platform::disk::Call call, const std::string&) {
            return call == platform::disk::Call::Write ? EACCES : 0;
        });
        return app::JudgeCatalogue(files, 1);
    }();
    files.closeAll();
    fs::current_path(startedIn);
    EXPECT_NE(verdict.notice.find("Cannot make a file in \"" + named + "\": Permission denied"), std::string::npos)
        << verdict.notice;
}
