// The floppy copy when the disk goes in while the failure message is up:
// OK checks again and the copy question follows. A catalogue that a running
// copy of the program holds on the disk is never replaced, and the record
// file the copy window closed comes back without being made anew. Which
// folders the drives A: and B: stand for (a media folder only while something
// is mounted on it), and the long date and time forms the replace question
// uses.

#include "app/Program.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/files/Drives.h"
#include "platform/forms/Application.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/Window.h"
#include "platform/clock/DateFormat.h"
#include "blocked_pipe_writer.h"
#include "folder_snapshot.h"
#include "outside_changes.h"
#include "platform/disk/Seam.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace disk = platform::disk;

// Puts the disk into drive A: while the no-disk message is shown, or does
// what another program might while a question is up.
class DiskInsertingDialogs : public platform::ScriptedDialogs {
public:
    std::function<void()> onNoDisk;
    std::function<void()> whileAsked;
    platform::MsgResult msgBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                               const std::string& title) override {
        if (text.starts_with("There is no disk") && onNoDisk) onNoDisk();
        if (buttons == platform::MsgButtons::YesNo && whileAsked) std::exchange(whileAsked, nullptr)();
        return ScriptedDialogs::msgBox(text, buttons, icon, title);
    }
};

TEST(FloppyCopy, OkAfterTheDiskGoesInChecksAgainAndAsksToCopy) {
    unittest::TempFolder folder{"reelkeep-copy-"};
    folder.write("Movkem.Dat", std::string(647, ' ') + "\r\n");
    std::filesystem::create_directory(folder.path() / "floppy");
    DiskInsertingDialogs dialogs;
    app::Program program({.folder = folder.path().string(),
                          .programFolder = std::string(REELKEEP_SOURCE_DIR) + "/data",
                          .dialogs = &dialogs});
    program.drives().insert('A', std::nullopt);
    dialogs.onNoDisk = [&] { program.drives().insert('A', folder.path("floppy")); };
    program.startMain();

    auto& app = program.app();
    app.userMenu(program.mainWindow().menu("mnuCopy"));
    auto& copy = app.window("frmCopy");
    EXPECT_FALSE(app.takesInput(program.mainWindow())) << "the copy window is modal over the main window";
    EXPECT_FALSE(program.files().isOpen(1));
    app.userPickItem(copy.listBox("File1"), 0);
    dialogs.queueMsg(platform::MsgResult::Ok);
    dialogs.queueMsg(platform::MsgResult::Yes);
    app.userPickItem(static_cast<forms::ListBox&>(copy.control("Drive1")), 0);

    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].buttons, platform::MsgButtons::OkCancel);
    EXPECT_EQ(dialogs.shown()[1].text, "Do you want to copy Movkem.Dat to Drive A: hit Yes, or No ");
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "floppy" / "Movkem.Dat"), 649u);
    EXPECT_FALSE(copy.loaded());
    EXPECT_TRUE(program.files().isOpen(1));
    EXPECT_TRUE(app.takesInput(program.mainWindow()));
}

constexpr std::size_t kRecordLength = 647 + 2;

std::string films(int count) { return std::string(kRecordLength * static_cast<std::size_t>(count), ' '); }

// The program on `folder`, started to its main window, with drive A: at
// `driveA` and the copy window brought up.
struct CopyRun {
    CopyRun(const std::filesystem::path& folder, const std::filesystem::path& driveA)
        : program({.folder = folder.string(),
                   .programFolder = std::string(REELKEEP_SOURCE_DIR) + "/data",
                   .dialogs = &dialogs}) {
        program.drives().insert('A', driveA.string());
        program.startMain();
        program.app().userMenu(program.mainWindow().menu("mnuCopy"));
    }
    forms::Window& copy() { return program.app().window("frmCopy"); }
    // Picks `file` (the first in the list: Movkem.Dat where it stands
    // alone), then drive A:, the questions answered Yes.
    void copyToA(const std::string& file = {}) {
        auto& files = copy().listBox("File1");
        const auto& items = files.items();
        const auto picked = std::find(items.begin(), items.end(), file);
        program.app().userPickItem(files, picked == items.end() ? 0 : static_cast<int>(picked - items.begin()));
        dialogs.queueMsg(platform::MsgResult::Yes);
        program.app().userPickItem(static_cast<forms::ListBox&>(copy().control("Drive1")), 0);
    }

    DiskInsertingDialogs dialogs;
    app::Program program;
};

std::set<std::string> names(const std::filesystem::path& folder) {
    std::set<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) out.insert(entry.path().filename());
    return out;
}

struct stat statOf(const std::filesystem::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// A catalogue of two films, an empty drive A: ("floppy") and a folder of
// the test's own ("kept") beside it.
void catalogueBesideDriveA(const unittest::TempFolder& folder) {
    folder.write("Movkem.Dat", films(2));
    std::filesystem::create_directory(folder.path() / "floppy");
    std::filesystem::create_directory(folder.path() / "kept");
}

// Another file renamed over the catalogue's name, as a restore does.
void renameOverTheCatalogue(const unittest::TempFolder& folder, const std::string& bytes) {
    folder.write("Copied.Dat", bytes);
    std::filesystem::rename(folder.path() / "Copied.Dat", folder.path() / "Movkem.Dat");
}

// A catalogue kept on the stick and open in a running copy there: replacing
// it would put a new file under that copy, whose later saves would go into
// the file taken away, and a third copy would find no lock on the new one.
TEST(FloppyCopy, ACatalogueThatARunningCopyHoldsOnTheDiskIsNotReplaced) {
    // The stick's catalogue was there when its program started, or that
    // program started on an empty stick and made it when its window loaded.
    for (const bool madeAtLoad : {false, true}) {
        SCOPED_TRACE(madeAtLoad ? "made when the window loaded" : "there at the start");
        unittest::TempFolder folder{"reelkeep-copy-"};
        folder.write("Movkem.Dat", films(2));
        std::filesystem::create_directory(folder.path() / "stick");
        if (!madeAtLoad) folder.write("stick/Movkem.Dat", films(1));
        platform::ScriptedDialogs stickDialogs;
        app::Program onStick({.folder = folder.path("stick"),
                              .programFolder = std::string(REELKEEP_SOURCE_DIR) + "/data",
                              .dialogs = &stickDialogs});
        onStick.startMain();
        ASSERT_FALSE(onStick.files().readOnly()) << "the copy on the stick runs writable and holds its catalogue";
        const struct stat held = statOf(folder.path() / "stick" / "Movkem.Dat");
        const auto onDisk = names(folder.path() / "stick");

        CopyRun run(folder.path(), folder.path() / "stick");
        run.copyToA();

        const auto& shown = run.dialogs.shown();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_TRUE(shown[0].text.find("REPLACE CURRENT FILE ON DRIVE \"A:\"") != std::string::npos) << shown[0].text;
        EXPECT_EQ(shown[1].text, "\"A:\\Movkem.Dat\" is open in another copy of the program, so it was not replaced. "
                                 "Close the program there, then copy again.");
        EXPECT_EQ(shown[1].icon, platform::MsgIcon::Exclamation);
        const struct stat after = statOf(folder.path() / "stick" / "Movkem.Dat");
        EXPECT_EQ(after.st_ino, held.st_ino) << "the running copy's file still stands under its name";
        EXPECT_EQ(after.st_size, held.st_size);
        EXPECT_EQ(names(folder.path() / "stick"), onDisk) << "nothing else is written on the disk";
        EXPECT_FALSE(run.copy().loaded());
        EXPECT_TRUE(run.program.files().isOpen(1));
    }
}

// Every other way a copy could put a new file under a program on the disk:
// the program's window not loaded yet (nothing on the disk to lock but the
// folder), its catalogue reached through a link, a file made under the name
// while the copy was written or renamed over the catalogue while its lock
// was taken, and a lock that cannot be tried at all. Each is refused with a
// message, and the disk keeps what it held (and what came meanwhile). So is
// a pipe under the name, which is no file to replace: it is never opened,
// and the copy window gives the one answer it has to every other failure.
TEST(FloppyCopy, NoCopyReplacesACatalogueThatAProgramMayHold) {
    const std::string held = "\"A:\\Movkem.Dat\" is open in another copy of the program, so it was not replaced. "
                             "Close the program there, then copy again.";
    struct Case {
        const char* what;
        // Sets the disk up (the program there, if any, is kept in `holder`);
        // returns the seam that plays what happens meanwhile, if anything.
        std::function<disk::Seam(const std::filesystem::path& stick, std::unique_ptr<app::Program>& holder,
                                      platform::ScriptedDialogs& answers)>
            arrange;
        bool asksToReplace;
        bool cameMeanwhile; // the seam put films(3) under the name
        std::string notice; // empty: the held message
    };
    const std::string noDisk =
        "There is no disk in floppy drive, or wrong drive was selected. Insert disk and click ok.";
    const auto programOn = [](const std::filesystem::path& folder, platform::ScriptedDialogs& answers) {
        return std::make_unique<app::Program>(app::ProgramSetup{
            .folder = folder.string(), .programFolder = std::string(REELKEEP_SOURCE_DIR) + "/data", .dialogs = &answers});
    };
    const Case cases[] = {
        {"a program on the empty disk, its start-up picture up",
         [&](const auto& stick, auto& holder, auto& answers) {
             holder = programOn(stick, answers);
             holder->start();
             return disk::Seam{};
         },
         false, false, ""},
        {"the disk's catalogue a link to one that a program holds elsewhere",
         [&](const auto& stick, auto& holder, auto& answers) {
             const auto elsewhere = stick.parent_path() / "elsewhere";
             std::filesystem::create_directory(elsewhere);
             std::ofstream(elsewhere / "Movkem.Dat", std::ios::binary) << films(1);
             holder = programOn(elsewhere, answers);
             holder->startMain();
             std::filesystem::create_symlink("../elsewhere/Movkem.Dat", stick / "Movkem.Dat");
             return disk::Seam{};
         },
         true, false, ""},
        {"a catalogue made under the name while the copy was written",
         [](const auto& stick, auto&, auto&) {
             return disk::Seam([stick](disk::Call call, const std::string& at) {
                 if (call == disk::Call::Rename && at == (stick / "Movkem.Dat").string())
                     std::ofstream(stick / "Movkem.Dat", std::ios::binary) << films(3);
                 return 0;
             });
         },
         false, true, "A file appeared at \"A:\\Movkem.Dat\" while it was copied, and nothing was replaced."},
        {"a disk whose folder takes no locks",
         [](const auto& stick, auto&, auto&) {
             return disk::Seam([stick](disk::Call call, const std::string& at) {
                 return call == disk::Call::TryLock && at == stick.string() ? ENOLCK : 0;
             });
         },
         false, false, "was not replaced.\r\nCannot tell whether another copy of the program has "},
        // A network file system's lost handle is a failure of its own, not
        // a program holding the file.
        {"a disk whose catalogue's handle went stale",
         [](const auto& stick, auto&, auto&) {
             std::ofstream(stick / "Movkem.Dat", std::ios::binary) << films(3);
             return disk::Seam([stick](disk::Call call, const std::string& at) {
                 return call == disk::Call::TryLock && at == (stick / "Movkem.Dat").string() ? ESTALE : 0;
             });
         },
         true, false, "Movkem.Dat\" open: Stale file handle."},
        // The lock went on the file the name led to before: the one under
        // the name now may be a running program's.
        {"another catalogue renamed over the disk's while its lock was taken",
         [](const auto& stick, auto&, auto&) {
             std::ofstream(stick / "Movkem.Dat", std::ios::binary) << films(1);
             const auto another = stick.parent_path() / "another catalogue";
             std::ofstream(another, std::ios::binary) << films(3);
             return disk::Seam([stick, another](disk::Call call, const std::string& at) {
                 std::error_code done;
                 if (call == disk::Call::TryLock && at == (stick / "Movkem.Dat").string())
                     std::filesystem::rename(another, stick / "Movkem.Dat", done);
                 return 0;
             });
         },
         true, true, ""},
        {"a pipe under the name, a writer blocked in its open",
         [](const auto& stick, auto&, auto&) {
             EXPECT_EQ(::mkfifo((stick / "Movkem.Dat").c_str(), 0666), 0);
             return disk::Seam{};
         },
         true, false, noDisk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unittest::TempFolder folder{"reelkeep-copy-"};
        folder.write("Movkem.Dat", films(2));
        const auto stick = folder.path() / "stick";
        std::filesystem::create_directory(stick);
        platform::ScriptedDialogs holderAnswers;
        std::unique_ptr<app::Program> holder;
        CopyRun run(folder.path(), stick);
        const disk::Seam meanwhile = c.arrange(stick, holder, holderAnswers);
        const auto onDisk = unittest::snapshot(stick);
        std::optional<unittest::BlockedPipeWriter> writer;
        if (std::filesystem::is_fifo(stick / "Movkem.Dat")) writer.emplace((stick / "Movkem.Dat").string());
        {
            const disk::SeamScope seam(meanwhile);
            run.copyToA();
        }
        if (writer) {
            EXPECT_FALSE(writer->opened()) << "the pipe was opened";
        }

        const auto& shown = run.dialogs.shown();
        // A row that went wrong leaves the other rows to run and be reported.
        EXPECT_EQ(shown.size(), 2u);
        if (shown.size() != 2u) continue;
        EXPECT_EQ(shown[0].text.find("REPLACE CURRENT FILE") != std::string::npos, c.asksToReplace) << shown[0].text;
        if (c.notice.empty()) EXPECT_EQ(shown[1].text, held);
        else EXPECT_NE(shown[1].text.find(c.notice), std::string::npos) << shown[1].text;
        EXPECT_EQ(shown[1].icon, platform::MsgIcon::Exclamation);
        auto expected = onDisk;
        if (c.cameMeanwhile) expected["Movkem.Dat"] = films(3);
        EXPECT_EQ(unittest::snapshot(stick), expected) << "the disk keeps what it held";
        if (std::filesystem::is_symlink(stick / "Movkem.Dat")) {
            EXPECT_EQ(folder.read("elsewhere/Movkem.Dat"), films(1));
        }
        EXPECT_FALSE(run.copy().loaded());
        EXPECT_TRUE(run.program.files().isOpen(1));
    }
}

// The access mode of every descriptor this process holds on `path`.
std::vector<int> accessModesOn(const std::filesystem::path& path) {
    std::vector<int> modes;
    const auto wanted = std::filesystem::canonical(path);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error) != wanted) continue;
        std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
        for (std::string key; info >> key;) {
            if (key != "flags:") continue;
            std::string octal;
            info >> octal;
            modes.push_back(std::stoi(octal, nullptr, 8) & O_ACCMODE);
        }
    }
    return modes;
}

// A catalogue copied in as text: the CR of each record lost, so a Save of
// film 1 would write over the first byte of film 2.
std::string copiedAsText() { return std::string(647, 'x') + "\n" + std::string(647, 'y') + "\n"; }

// When the copy window goes, the record file comes back as it is: one moved
// away meanwhile is not made anew (empty), and a read-only run takes it back
// for reading only. A writable run takes back only the very file it holds:
// one renamed over it while the window was up (a restore, a copy from
// elsewhere) was never judged, so the person is told at once, the catalogue
// turns read-only and an edit begun before the window is not saved into
// either file. Nothing is being written as the window goes, so no words say
// a write was refused; one moved away is told as gone, with how to put it
// back, never as a file that stands there.
TEST(FloppyCopy, TheRecordFileComesBackOnlyAsTheFileTheProgramHolds) {
    const std::string replaced = "The catalogue file \"Movkem.Dat\" was replaced or moved since the program opened it";
    const std::string gone =
        "The catalogue file \"Movkem.Dat\" is no longer in its folder: it was moved away or deleted since the program "
        "opened it.\r\nThe program keeps it open read-only for this run, so its films can still be viewed. A start "
        "without it begins a new, empty catalogue: put it back in the catalogue folder as \"Movkem.Dat\" before you "
        "start the program again.";
    // A read-only run holds no file: what comes back is an empty stand-in.
    const std::string goneFromAReadOnlyRun =
        "The catalogue file \"Movkem.Dat\" is no longer in its folder, and none is made in its place: none of its "
        "films can be shown until it is back.\r\nA start without it begins a new, empty catalogue: put it back in the "
        "catalogue folder as \"Movkem.Dat\" before you start the program again.";
    const std::string changed =
        "The catalogue file \"Movkem.Dat\" was changed from outside since the program opened it";
    struct Case {
        const char* what;
        bool readOnlyRun;
        std::optional<std::string> cameInstead; // renamed over the file; none: moved away, or left alone
        bool movedAway;
        std::string notice; // how the last notice starts; empty: none
        bool inPlace = false; // cameInstead written over the held file itself
    };
    const Case cases[] = {
        {"moved away", false, std::nullopt, true, gone},
        {"replaced by a damaged catalogue", false, copiedAsText(), false, replaced},
        {"replaced by a sound catalogue", false, films(3), false, replaced},
        {"rewritten in place", false, films(3), false, changed, true},
        {"read-only run", true, std::nullopt, false, ""},
        {"read-only run, moved away", true, std::nullopt, true, goneFromAReadOnlyRun},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unittest::TempFolder folder{"reelkeep-copy-"};
        folder.write("Movkem.Dat", films(2));
        std::filesystem::create_directory(folder.path() / "floppy");
        // Another copy of the program holds the catalogue: this one runs read-only.
        const int otherCopy = ::open(folder.path("Movkem.Dat").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(otherCopy, 0);
        if (c.readOnlyRun) {
            ASSERT_EQ(::flock(otherCopy, LOCK_EX | LOCK_NB), 0);
        }
        {
            CopyRun run(folder.path(), folder.path() / "floppy");
            ASSERT_EQ(run.program.files().readOnly(), c.readOnlyRun);
            auto& app = run.program.app();
            auto& main = run.program.mainWindow();
            // Film 1 in the middle of an edit when Copy Files is chosen.
            run.copy().unload();
            if (!c.readOnlyRun) app.userClick(main.control("cmdEdit"));
            app.userMenu(main.menu("mnuCopy"));
            // The file the program held stays reachable under a second name.
            std::filesystem::create_hard_link(folder.path() / "Movkem.Dat", folder.path() / "Held.Dat");
            if (c.movedAway) std::filesystem::remove(folder.path() / "Movkem.Dat");
            if (c.inPlace) {
                unittest::writeInPlace(folder.path() / "Movkem.Dat", *c.cameInstead);
            } else if (c.cameInstead) {
                folder.write("Copied.Dat", *c.cameInstead);
                std::filesystem::rename(folder.path() / "Copied.Dat", folder.path() / "Movkem.Dat");
            }
            const std::size_t shownBefore = run.dialogs.shown().size();
            run.copy().unload();

            const auto& shown = run.dialogs.shown();
            if (c.notice.empty()) {
                EXPECT_EQ(shown.size(), shownBefore);
            } else {
                ASSERT_EQ(shown.size(), shownBefore + 1);
                EXPECT_TRUE(shown.back().text.starts_with(c.notice)) << shown.back().text;
                EXPECT_EQ(shown.back().text.find("nothing is written"), std::string::npos) << shown.back().text;
                if (c.movedAway) {
                    EXPECT_EQ(shown.back().text, c.notice);
                }
            }
            EXPECT_TRUE(run.program.files().isOpen(1));
            EXPECT_TRUE(run.program.files().readOnly());
            EXPECT_EQ(main.titleNote(), " (read-only)");
            // A file that came under the name is opened for reading only (the
            // held one, written over in place, is the program's own still).
            if (!c.movedAway && !c.inPlace) {
                for (int mode : accessModesOn(folder.path() / "Movkem.Dat")) EXPECT_EQ(mode, O_RDONLY);
            }
            if (!c.readOnlyRun) {
                app.userClick(main.control("cmdSave"));
                EXPECT_NE(run.dialogs.shown().back().text.find("could not be saved"), std::string::npos)
                    << run.dialogs.shown().back().text;
            }
            EXPECT_NE(folder.exists("Movkem.Dat"), c.movedAway) << "nothing is made in its place";
            EXPECT_EQ(folder.read("Held.Dat"), c.inPlace ? *c.cameInstead : films(2));
            if (!c.movedAway) {
                EXPECT_EQ(folder.read("Movkem.Dat"), c.cameInstead.value_or(films(2)));
            }
        }
        ::close(otherCopy);
    }
}

// A copy of the catalogue sends only the file the program holds, as it last
// left it: not another renamed over its name while the copy window is up,
// nor the held one rewritten in place before the copy or while it is read.
// Nothing lands on the disk, the person is told once that nothing was
// copied and why, and the run turns read-only.
TEST(FloppyCopy, OnlyTheCatalogueTheProgramHoldsIsSent) {
    const std::string replaced =
        "Nothing was copied to drive A.\r\nThe catalogue file \"Movkem.Dat\" was replaced or moved since the program "
        "opened it";
    const std::string changed =
        "Nothing was copied to drive A.\r\nThe catalogue file \"Movkem.Dat\" was changed from outside since the "
        "program opened it";
    enum class When { BeforeTheCopy, WhileAsked, WhileItIsRead };
    struct Case {
        const char* what;
        When when;
        std::function<void(const unittest::TempFolder&)> change;
        std::string notice;
    };
    const Case cases[] = {
        {"another catalogue renamed over it", When::BeforeTheCopy,
         [](const unittest::TempFolder& folder) { renameOverTheCatalogue(folder, films(3)); },
         replaced},
        {"rewritten in place", When::BeforeTheCopy,
         [](const unittest::TempFolder& folder) {
             unittest::writeInPlace(folder.path() / "Movkem.Dat", copiedAsText());
         },
         changed},
        {"another catalogue renamed over it while the copy question is up", When::WhileAsked,
         [](const unittest::TempFolder& folder) { renameOverTheCatalogue(folder, films(3)); },
         replaced},
        {"rewritten in place while it is copied", When::WhileItIsRead,
         [](const unittest::TempFolder& folder) { unittest::writeInPlace(folder.path() / "Movkem.Dat", films(3)); },
         changed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unittest::TempFolder folder{"reelkeep-copy-"};
        catalogueBesideDriveA(folder);
        CopyRun run(folder.path(), folder.path() / "floppy");
        // The file the program holds stays reachable under a second name.
        std::filesystem::create_hard_link(folder.path() / "Movkem.Dat", folder.path() / "kept" / "Held.Dat");
        if (c.when == When::BeforeTheCopy) c.change(folder);
        if (c.when == When::WhileAsked) run.dialogs.whileAsked = [&] { c.change(folder); };
        {
            const std::string target = folder.path("floppy/Movkem.Dat");
            bool changedOnce = false;
            const disk::SeamScope seam([&](disk::Call call, const std::string& path) {
                if (c.when == When::WhileItIsRead && call == disk::Call::Write && path == target && !changedOnce) {
                    changedOnce = true;
                    c.change(folder);
                }
                return 0;
            });
            run.copyToA();
        }

        EXPECT_TRUE(names(folder.path() / "floppy").empty());
        const auto& shown = run.dialogs.shown();
        ASSERT_FALSE(shown.empty());
        EXPECT_TRUE(shown.back().text.starts_with(c.notice)) << shown.back().text;
        // A copy writes nothing into the catalogue: no write is said to be refused.
        EXPECT_EQ(shown.back().text.find("nothing is written"), std::string::npos) << shown.back().text;
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                                [&](const auto& box) { return box.text.starts_with(c.notice); }),
                  1);
        EXPECT_FALSE(run.copy().loaded());
        EXPECT_TRUE(run.program.files().readOnly());
        EXPECT_EQ(run.program.mainWindow().titleNote(), " (read-only)");
        if (c.when != When::WhileItIsRead) {
            EXPECT_EQ(folder.read("kept/Held.Dat"), c.notice == replaced ? films(2) : copiedAsText());
        }
    }
}

// The catalogue is judged before the copy asks anything: where another file
// was moved over its name, it was moved away or written over from outside,
// no replace question describes the file under the name (which the copy
// would not send), nothing is asked and nothing copied, and the copy on the
// drive stays byte for byte.
TEST(FloppyCopy, ACatalogueNotAsHeldIsRefusedBeforeAnyQuestion) {
    const std::string nothingCopied = "Nothing was copied to drive A.\r\nThe catalogue file \"Movkem.Dat\" ";
    struct Case {
        const char* what;
        std::function<void(const unittest::TempFolder&)> change;
        std::string told; // what follows nothingCopied
    };
    const Case cases[] = {
        {"another file moved over the name",
         [](const unittest::TempFolder& folder) { renameOverTheCatalogue(folder, films(3)); },
         "was replaced or moved since the program opened it.\r\nStart the program again to work on the file that "
         "stands there now. Until then the catalogue is open read-only."},
        {"moved away",
         [](const unittest::TempFolder& folder) {
             std::filesystem::rename(folder.path() / "Movkem.Dat", folder.path() / "kept" / "Movkem.Dat");
         },
         "is no longer in its folder: it was moved away or deleted since the program opened it.\r\nThe program keeps "
         "it open read-only for this run, so its films can still be viewed. A start without it begins a new, empty "
         "catalogue: put it back in the catalogue folder as \"Movkem.Dat\" before you start the program again."},
        {"rewritten in place",
         [](const unittest::TempFolder& folder) {
             unittest::writeInPlace(folder.path() / "Movkem.Dat", films(3));
         },
         "was changed from outside since the program opened it.\r\nStart the program again to work on it as it is "
         "now. Until then the catalogue is open read-only."},
    };
    const std::string onTheDrive = films(1) + "an older copy";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unittest::TempFolder folder{"reelkeep-copy-"};
        catalogueBesideDriveA(folder);
        folder.write("floppy/Movkem.Dat", onTheDrive);
        CopyRun run(folder.path(), folder.path() / "floppy");
        c.change(folder);
        run.copyToA();

        ASSERT_EQ(run.dialogs.shown().size(), 1u) << run.dialogs.shown().back().text;
        EXPECT_EQ(run.dialogs.shown().back().text, nothingCopied + c.told);
        EXPECT_EQ(folder.read("floppy/Movkem.Dat"), onTheDrive);
        EXPECT_EQ(names(folder.path() / "floppy"), std::set<std::string>{"Movkem.Dat"});
        EXPECT_FALSE(run.copy().loaded());
        EXPECT_TRUE(run.program.files().readOnly());
    }
}

// A copy whose file cannot be opened says so in the system's words, not
// that there is no disk, and copies nothing; what the drive holds stays,
// and the run goes on writable. So for the catalogue, which is read through
// a descriptor of its own on the file the program holds (too many files
// open), as for another data file. Such a failure says nothing of the
// catalogue: another file moved over its name meanwhile is still told as
// the window goes.
TEST(FloppyCopy, ACopyWhoseFileCannotBeOpenedSaysWhyAndCopiesNothing) {
    struct Case {
        const char* what;
        std::string file;
        disk::Call failing; // the call on the file that fails: the first open,
        int nth;            // or the read after the window's look at its date
        int error;
        std::string question; // how the question asked first starts
        std::string told;
        bool replacedMeanwhile = false; // another file moved over the catalogue right after the failure
    };
    const Case cases[] = {
        {"the catalogue's own descriptor", "Movkem.Dat", disk::Call::Open, 1, EMFILE, "               REPLACE CURRENT FILE ON DRIVE",
         "Nothing was copied to drive A.\r\nCannot open \"Movkem.Dat\": Too many open files"},
        {"another data file", "Laser.Dat", disk::Call::Read, 2, EACCES, "Do you want to copy Laser.Dat",
         "Nothing was copied to drive A.\r\nCannot read \"Laser.Dat\": Permission denied"},
        {"the catalogue's own descriptor, and the catalogue replaced meanwhile", "Movkem.Dat", disk::Call::Open, 1,
         EMFILE, "               REPLACE CURRENT FILE ON DRIVE",
         "Nothing was copied to drive A.\r\nCannot open \"Movkem.Dat\": Too many open files", true},
    };
    const std::string replacedAsTheWindowGoes =
        "The catalogue file \"Movkem.Dat\" was replaced or moved since the program opened it.\r\nStart the program "
        "again to work on the file that stands there now. Until then the catalogue is open read-only.";
    const std::string onTheDrive = films(1) + "an older copy";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unittest::TempFolder folder{"reelkeep-copy-"};
        catalogueBesideDriveA(folder);
        folder.write("Laser.Dat", films(1));
        folder.write("floppy/Movkem.Dat", onTheDrive);
        CopyRun run(folder.path(), folder.path() / "floppy");
        {
            const std::string source = folder.path(c.file);
            int calls = 0;
            const disk::SeamScope seam(
                [&](disk::Call call, const std::string& path) {
                    return call == c.failing && path == source && ++calls == c.nth ? c.error : 0;
                },
                [&](disk::Call call, const std::string& path) {
                    if (c.replacedMeanwhile && call == c.failing && path == source && calls == c.nth)
                        renameOverTheCatalogue(folder, films(3));
                });
            run.copyToA(c.file);
        }

        const auto& shown = run.dialogs.shown();
        ASSERT_EQ(shown.size(), c.replacedMeanwhile ? 3u : 2u) << shown.back().text;
        EXPECT_TRUE(shown[0].text.starts_with(c.question)) << shown[0].text;
        EXPECT_EQ(shown[1].text, c.told);
        if (c.replacedMeanwhile) {
            EXPECT_EQ(shown[2].text, replacedAsTheWindowGoes);
        }
        EXPECT_EQ(folder.read("floppy/Movkem.Dat"), onTheDrive);
        EXPECT_EQ(names(folder.path() / "floppy"), std::set<std::string>{"Movkem.Dat"});
        EXPECT_EQ(run.program.files().readOnly(), c.replacedMeanwhile);
    }
}

TEST(Drives, EnvironmentNamesTheFloppyFoldersAndTestsPutDisksIn) {
    unittest::TempFolder folder{"reelkeep-drives-"};
    ::setenv("REELKEEP_DRIVE_A", folder.path().c_str(), 1);
    ::setenv("REELKEEP_DRIVE_B", folder.path("missing").c_str(), 1);
    platform::Drives drives;
    EXPECT_EQ(drives.root('A'), folder.path().string());
    EXPECT_EQ(drives.root('a'), folder.path().string());
    EXPECT_EQ(drives.root('B'), std::nullopt) << "a folder that is not there is a drive with no disk";
    EXPECT_EQ(drives.root('C'), std::nullopt) << "only A: and B: are floppy drives";
    drives.insert('A', std::nullopt);
    EXPECT_EQ(drives.root('A'), std::nullopt);
    drives.insert('B', folder.path().string());
    EXPECT_EQ(drives.root('B'), folder.path().string());
    ::unsetenv("REELKEEP_DRIVE_A");
    ::unsetenv("REELKEEP_DRIVE_B");
}

// The removable media are looked for under the account's own name, whatever
// the environment says: "USER=.." would make /media/.. (the root folder) a
// drive.
TEST(Drives, TheRemovableMediaAreTheAccountsWhateverUserSays) {
    const char* saved = std::getenv("USER");
    const std::string user = saved ? saved : "";
    ::unsetenv("REELKEEP_DRIVE_A");
    const passwd* account = ::getpwuid(::geteuid());
    ASSERT_NE(account, nullptr);
    const std::string name = account->pw_name;
    for (const char* claimed : {"..", "../..", "nobody-else"}) {
        ::setenv("USER", claimed, 1);
        const auto root = platform::Drives().root('A');
        if (!root) continue;
        const std::string parent = std::filesystem::path(*root).parent_path().string();
        EXPECT_TRUE(parent == "/media/" + name || parent == "/run/media/" + name) << claimed << ": " << *root;
    }
    saved ? ::setenv("USER", user.c_str(), 1) : ::unsetenv("USER");
}

// A folder under the media folders is a disk only while something is mounted
// on it: the one a pulled stick leaves behind lies on the machine's own disk,
// and a copy taken for a backup must not land there. The drives take the
// mounted ones in order: the first base folder's before the second's, each
// in name order.
TEST(Drives, OnlyMountedMediaFoldersAreDisks) {
    ::unsetenv("REELKEEP_DRIVE_A");
    ::unsetenv("REELKEEP_DRIVE_B");
    unittest::TempFolder media{"reelkeep-media-"};
    unittest::TempFolder runMedia{"reelkeep-run-media-"};
    for (const char* name : {"a-left", "b-stick"}) std::filesystem::create_directory(media.path() / name);
    for (const char* name : {"a-disc", "b-left"}) std::filesystem::create_directory(runMedia.path() / name);

    const platform::Drives leftBehind({media.path(), runMedia.path()}, platform::isMountPoint);
    EXPECT_EQ(leftBehind.root('A'), std::nullopt) << "plain folders are no disks";
    EXPECT_EQ(leftBehind.root('B'), std::nullopt) << "plain folders are no disks";

    const std::set<std::filesystem::path> mounted = {media.path() / "b-stick", runMedia.path() / "a-disc"};
    const platform::Drives drives({media.path(), runMedia.path()},
                                  [&](const std::filesystem::path& folder) { return mounted.contains(folder); });
    EXPECT_EQ(drives.root('A'), media.path("b-stick"));
    EXPECT_EQ(drives.root('B'), runMedia.path("a-disc"));
}

// The machine's own judgement: a fresh folder lies on its parent's device, a
// link is no mount wherever it points, and /proc, where the proc file system
// is mounted, is one.
TEST(Drives, AMountIsAFolderOnAnotherDeviceThanItsParent) {
    unittest::TempFolder folder{"reelkeep-mount-"};
    std::filesystem::create_directory(folder.path() / "plain");
    EXPECT_FALSE(platform::isMountPoint(folder.path() / "plain"));
    std::filesystem::create_directory_symlink("/proc", folder.path() / "link");
    EXPECT_FALSE(platform::isMountPoint(folder.path() / "link"));
    EXPECT_FALSE(platform::isMountPoint(folder.path() / "missing"));

    // Fields 5 and, after the " - ", 1 of a mountinfo line: where, and what.
    bool procOnProc = false;
    std::ifstream mountinfo("/proc/self/mountinfo");
    for (std::string line; std::getline(mountinfo, line);) {
        std::istringstream fields(line);
        std::string id, parent, device, root, where;
        fields >> id >> parent >> device >> root >> where;
        const auto kind = line.find(" - ");
        if (where == "/proc" && kind != std::string::npos && line.compare(kind + 3, 5, "proc ") == 0)
            procOnProc = true;
    }
    if (!procOnProc) GTEST_SKIP() << "no proc file system on /proc to try a real mount with";
    EXPECT_TRUE(platform::isMountPoint("/proc"));
}

TEST(DateFormat, LongDateAndTimeAmPm) {
    struct Case {
        const char* when;
        const char* date;
        const char* time;
    };
    const Case cases[] = {
        {"12-12-2026 15:30:05", "Saturday, December 12, 2026", "3:30 PM"},
        {"01-02-1999 00:05:00", "Saturday, January 2, 1999", "12:05 AM"},
        {"07-04-2001 12:00:59", "Wednesday, July 4, 2001", "12:00 PM"},
    };
    for (const auto& c : cases) {
        auto t = platform::ParseDateTime(c.when);
        ASSERT_TRUE(t) << c.when;
        EXPECT_EQ(platform::LongDate(*t), c.date);
        EXPECT_EQ(platform::TimeAmPm(*t), c.time);
        // A file's time as the program reads it back.
        EXPECT_EQ(platform::LongDate(platform::LocalDateTime(platform::TimeOf(*t))), c.date);
    }
}

} // namespace
