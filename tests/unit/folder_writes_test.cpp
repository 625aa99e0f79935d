// What the program writes into the catalogue folder, besides the records:
// every file replaced whole, a link in the folder replaced and never written
// through, a switch killed part way leaving the old word or the new one, and
// a catalogue opened read-only leaving the folder exactly as it was.
#include "folder_snapshot.h"
#include "kill_part_way.h"
#include "main_window_fixture.h"

#include "app/ReadOnlyStart.h"
#include "platform/files/PosixIo.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/OptionButton.h"
#include "records/CatalogRecord.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>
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
    // sorted on leaving its last field (which writes "Last"); a refused New
    // ends there.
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
        ok();
        click(program, "cmdNew");
        if (refused) return; // before anything is typed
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
    app::Program second(setupFor(answers));
    answers.queueMsg(MsgResult::Ok);
    second.startMain();
    EXPECT_EQ(second.mainWindow().titleNote(), " (read-only)");
    EXPECT_EQ(program_->mainWindow().titleNote(), "");
    EXPECT_EQ(second.mainWindow().caption().find("read-only"), std::string::npos) << "the caption is the program's";

    answers.shown().clear();
    everyWrite(second, answers, true);
    ASSERT_EQ(answers.shown().size(), 10u);
    for (std::size_t n = 0; n < answers.shown().size(); ++n) {
        const auto& shown = answers.shown()[n];
        EXPECT_EQ(shown.text.rfind("The catalogue is open read-only, because another copy of the program has it "
                                   "open.\r\nNothing is written into its folder, so ",
                                   0),
                  0u)
            << shown.text;
        EXPECT_EQ(shown.icon, platform::MsgIcon::Exclamation);
    }
    EXPECT_NE(answers.shown().back().text.find("so no film can be added."), std::string::npos)
        << "New is refused before anything is typed";
    EXPECT_EQ(second.variable("TitleCount"), "0") << "no sort ran";
    EXPECT_EQ(snapshot(folder_.path()), before);
}

// A second copy started as a person starts it: it is told at once, before
// any window, that it opens read-only, and nothing the start-up windows do
// reaches the folder (the features option, the quick-start check box, the
// quick-start window putting back a switch it cannot read); each refusal
// says why, and the way on to the main window stays open.
TEST_F(FolderWrites, ASecondCopyThroughTheStartUpWindowsWritesNothing) {
    writeFile("Movkem.Dat", film("Alien"));
    start();
    fs::remove(folder_.path() / "Fo1"); // both switches unreadable: every step runs
    const auto before = snapshot(folder_.path());

    platform::ScriptedDialogs answers;
    app::Program second(setupFor(answers));
    auto& a = second.app();
    for (int n = 0; n < 3; ++n) answers.queueMsg(MsgResult::Ok);
    second.start();
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_NE(answers.shown()[0].text.find("open elsewhere, in another copy of the program"), std::string::npos);
    EXPECT_TRUE(a.window("frmOpener").visible());

    a.userClick(a.window("frmOpener").control("cmdStart"));
    // Refused, the option and the check box stay unmarked: nothing was kept.
    a.userClick(a.window("frmInfo").control("option1"));
    EXPECT_FALSE(a.window("frmInfo").option("option1").value());
    a.userClick(a.window("frmInfo").control("Command1"));
    EXPECT_TRUE(a.window("frmQuickStart").visible());
    a.userClick(a.window("frmQuickStart").control("Check1"));
    EXPECT_EQ(a.window("frmQuickStart").checkBox("Check1").value(), 0);
    a.userClick(a.window("frmQuickStart").control("cmdContinue"));
    EXPECT_TRUE(second.mainWindow().visible());

    const std::string because = "The catalogue is open read-only, because another copy of the program has it open."
                                "\r\nNothing is written into its folder, so ";
    ASSERT_EQ(answers.shown().size(), 3u);
    EXPECT_EQ(answers.shown()[1].text, because + "the features window was not switched off.");
    EXPECT_EQ(answers.shown()[2].text, because + "the quick-start window was not switched off.");
    EXPECT_EQ(answers.shown()[2].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(snapshot(folder_.path()), before);
}

// A folder that takes no new file, while its files can be written: every
// write would fail on its own (a Sort part way), so the catalogue opens
// read-only, says why, and refuses each command before it starts. As root a
// folder's permissions do not bite; the write primitive's fault seam, failing
// the start's trial file, stands in for them there.
TEST_F(FolderWrites, AFolderThatTakesNoNewFileOpensReadOnly) {
    struct Case {
        const char* name;
        std::function<bool()> makeFolderRefuse; // false: the cause cannot be made here
    };
    const std::string probed = (folder_.path() / "Movkem.Dat").string();
    const Case cases[] = {
        {"a folder made read-only",
         [&] {
             fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
             return ::access(folder_.path().c_str(), W_OK) != 0;
         }},
        {"a folder whose new files fail",
         [&] {
             platform::posix::setCallSeam([probed](platform::posix::Call call, const std::string& path) {
                 return call == platform::posix::Call::Write && path == probed ? EACCES : 0;
             });
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        program_.reset();
        fs::permissions(folder_.path(), fs::perms::owner_all);
        writeFile("Movkem.Dat", film("Alien"));
        writeFile("AutoSave", "NO\r\n");
        const bool made = c.makeFolderRefuse();
        struct Restore {
            const fs::path& folder;
            ~Restore() {
                platform::posix::setCallSeam({});
                fs::permissions(folder, fs::perms::owner_all);
            }
        } restore{folder_.path()};
        if (!made) {
            std::cout << "[ SKIPPED  ] " << c.name << ": the folder's permissions do not bite here (root)\n";
            continue;
        }
        const auto before = snapshot(folder_.path());
        dialogs.shown().clear();
        dialogs.queueMsg(MsgResult::Ok);
        start();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, "The catalogue's folder takes no new file.\r\nCannot make a file in \"" +
                                               folder_.path().string() +
                                               "\": Permission denied\r\nIt opens read-only: records can be viewed, "
                                               "but nothing can be saved until this is put right.");
        EXPECT_EQ(main().titleNote(), " (read-only)");
        EXPECT_EQ(main().control("txtTitle").text(), "Alien");

        dialogs.shown().clear();
        everyWrite(*program_, dialogs, true);
        ASSERT_EQ(dialogs.shown().size(), 10u);
        for (const auto& shown : dialogs.shown())
            EXPECT_EQ(shown.text.rfind("The catalogue is open read-only, because its folder takes no new file "
                                       "(Permission denied).\r\nNothing is written into its folder, so ",
                                       0),
                      0u)
                << shown.text;
        EXPECT_EQ(snapshot(folder_.path()), before);
    }
}

// Started in the catalogue's folder, as a person starts it, the program
// names that folder by its path: "." would not tell the person which one.
TEST(FolderThatTakesNoNewFile, IsNamedByItsPath) {
    unittest::TempFolder folder("reelkeep-started-in-");
    const fs::path startedIn = fs::current_path();
    fs::current_path(folder.path());
    const std::string named = fs::current_path().string();
    platform::posix::setCallSeam([](platform::posix::Call call, const std::string&) {
        return call == platform::posix::Call::Write ? EACCES : 0;
    });
    platform::FileTable files(".");
    const app::ReadOnlyVerdict verdict = app::JudgeCatalogue(files, 1);
    platform::posix::setCallSeam({});
    files.closeAll();
    fs::current_path(startedIn);
    EXPECT_NE(verdict.notice.find("Cannot make a file in \"" + named + "\": Permission denied"), std::string::npos)
        << verdict.notice;
}
