// What the program writes into the catalogue folder, besides the records:
// every file replaced whole, a link in the folder replaced and never written
// through, a switch killed part way leaving the old word or the new one, and
// a catalogue opened read-only leaving the folder exactly as it was.
#include "kill_part_way.h"
#include "main_window_fixture.h"

#include "records/CatalogRecord.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::MsgResult;

namespace {

std::string film(const std::string& title) {
    records::CatalogRecord r;
    r.setField("Title", title);
    return r.bytes();
}

// Every entry of a folder by name: a file's bytes, a link's target.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink()) entries[name] = "-> " + fs::read_symlink(entry.path()).string();
        else {
            std::ifstream in(entry.path(), std::ios::binary);
            entries[name] = {std::istreambuf_iterator<char>(in), {}};
        }
    }
    return entries;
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
    void everyWrite(app::Program& program, platform::ScriptedDialogs& answers, bool refused) {
        const auto ok = [&] {
            if (refused) answers.queueMsg(MsgResult::Ok);
        };
        for (const char* sw : {"mnuAutoSave", "mnuAutoSort"}) {
            ok();
            if (!refused) answers.queueMsg(MsgResult::Yes);
            menu(program, sw);
        }
        for (const char* colour : kColorMenus) {
            ok();
            if (!refused) answers.queueColor(0x123456);
            menu(program, colour);
        }
        ok();
        menu(program, "mnudefault");
        ok();
        menu(program, "mnuSort");
        ok();
        click(program, "cmdSort");
        click(program, "cmdNew");
        program.app().userType("Heat");
        click(program, "optnoteson");
        click(program, "txtRatings");
        program.app().userType("***");
        ok();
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
    everyWrite(*program_, dialogs, false);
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

// A second copy of the program on the folder opens the catalogue read-only,
// says so in its title bar, refuses everything that would write with the
// reason, runs no sort at all, and leaves every file of the folder as it was.
TEST_F(FolderWrites, ASecondCopyWritesNothingIntoTheFolder) {
    writeFile("Movkem.Dat", film("Alien"));
    start();
    fs::remove(folder_.path() / "Fo1"); // the second copy does not put it back
    const auto before = snapshot(folder_.path());

    platform::ScriptedDialogs answers;
    app::ProgramSetup setup;
    setup.folder = folder_.path().string();
    setup.programFolder = std::string(REELKEEP_SOURCE_DIR) + "/data";
    setup.dialogs = &answers;
    app::Program second(setup);
    answers.queueMsg(MsgResult::Ok);
    second.startMain();
    EXPECT_EQ(second.mainWindow().titleNote(), " (read-only)");
    EXPECT_EQ(program_->mainWindow().titleNote(), "");
    EXPECT_EQ(second.mainWindow().caption().find("read-only"), std::string::npos) << "the caption is the program's";

    answers.shown().clear();
    everyWrite(second, answers, true);
    ASSERT_EQ(answers.shown().size(), 10u);
    for (std::size_t n = 0; n + 1 < answers.shown().size(); ++n) {
        const auto& shown = answers.shown()[n];
        EXPECT_EQ(shown.text.rfind("The catalogue is open read-only, because another copy of the program has it "
                                   "open.\r\nNothing is written into its folder, so ",
                                   0),
                  0u)
            << shown.text;
        EXPECT_EQ(shown.icon, platform::MsgIcon::Exclamation);
    }
    EXPECT_NE(answers.shown().back().text.find("another copy of the program"), std::string::npos)
        << "the new film's save says why it fails";
    EXPECT_EQ(second.variable("TitleCount"), "0") << "no sort ran";
    EXPECT_EQ(snapshot(folder_.path()), before);
}
