// What a start does to the catalogue's folder before the main window: a
// fresh folder stays as it was until the main window loads, two copies
// started at once on it still give one writer, and a writable start clears
// away what killed writers left, whatever file they were writing.
#include "folder_snapshot.h"
#include "main_window_fixture.h"

#include "platform/files/FileTable.h"
#include "platform/disk/Seam.h"
#include "platform/disk/Replacement.h"
#include "platform/text/VbText.h"
#include "catalogue_files.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

app::Program& startAsAPerson(std::unique_ptr<app::Program>& program, const app::ProgramSetup& setup) {
    program = std::make_unique<app::Program>(setup);
    program->start();
    return *program;
}

class StartupFolder : public MainWindowTest {
protected:
    // Does `meanwhile` the first time the lock of the record file is tried,
    // in its place.
    platform::disk::Seam onTheRecordFilesLock(std::function<int()> meanwhile) {
        return [this, meanwhile, done = false](platform::disk::Call call, const std::string& at) mutable {
            if (call != platform::disk::Call::TryLock || at != folder_.path("Movkem.Dat") || done) return 0;
            done = true;
            return meanwhile();
        };
    }
    // Puts `bytes` under the record file's name as a copy from elsewhere
    // would: written beside it and renamed over it.
    void replaceRecordFile(const std::string& bytes) {
        writeFile("Copied.Dat", bytes);
        fs::rename(folder_.path() / "Copied.Dat", folder_.path() / "Movkem.Dat");
    }
    std::string lastNotice() { return dialogs.shown().empty() ? std::string() : dialogs.shown().back().text; }
};

// A catalogue copied in as text: the CR of each record lost, so a Save of
// film 1 would write over the first byte of film 2.
std::string copiedAsText() {
    std::string first(647, 'x'), second(647, 'y');
    return first + "\n" + second + "\n";
}

// EXIT on the start-up picture of a fresh folder leaves it empty; the
// record file is made when the main window loads.
TEST_F(StartupFolder, AFreshFolderGetsItsRecordFileOnlyWhenTheMainWindowLoads) {
    auto& program = startAsAPerson(program_, setupFor(dialogs));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(unittest::snapshot(folder_.path()), (std::map<std::string, std::string>{}));
    program.app().userClick(program.app().window("frmOpener").control("cmdExit"));
    program_.reset();
    EXPECT_EQ(unittest::snapshot(folder_.path()), (std::map<std::string, std::string>{}));

    start();
    EXPECT_TRUE(fs::is_regular_file(folder_.path() / "Movkem.Dat"));
    EXPECT_EQ(main().titleNote(), "");
}

// Two copies started at the same moment on a folder that holds nothing yet:
// exactly one of them may write, every time.
TEST_F(StartupFolder, TwoCopiesStartedAtOnceOnAFreshFolderGiveOneWriter) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove_all(entry.path());
        int go[2], judged[2], done[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(judged), 0);
        ASSERT_EQ(::pipe(done), 0);
        pid_t copies[2];
        for (pid_t& copy : copies) {
            copy = ::fork();
            ASSERT_GE(copy, 0);
            if (copy == 0) {
                char byte = 0;
                ::close(go[1]);
                ::close(done[1]);
                (void)::read(go[0], &byte, 1); // both set off together
                platform::ScriptedDialogs answers;
                std::unique_ptr<app::Program> program;
                startAsAPerson(program, setupFor(answers));
                byte = program->files().readOnly() ? 'r' : 'w';
                (void)::write(judged[1], &byte, 1);
                (void)::read(done[0], &byte, 1); // both hold what they took until both have judged
                ::_exit(0);
            }
        }
        ::close(go[0]);
        ::close(judged[1]);
        ::close(done[0]);
        ::close(go[1]);
        std::string verdicts;
        char byte;
        while (verdicts.size() < 2 && ::read(judged[0], &byte, 1) == 1) verdicts += byte;
        ::close(done[1]);
        ::close(judged[0]);
        for (pid_t copy : copies) ::waitpid(copy, nullptr, 0);
        std::sort(verdicts.begin(), verdicts.end());
        EXPECT_EQ(verdicts, "rw") << "r: opened read-only, w: may write";
        EXPECT_FALSE(fs::exists(folder_.path() / "Movkem.Dat")) << "neither reached the main window";
    }
}

// What killed writers left goes with the first start that may write, of a
// file it may never write again ("Fo1" holding NO) as of any other; a file
// a live writer holds, and a person's file, stay.
TEST_F(StartupFolder, AWritableStartSweepsEveryLeftoverOfTheProgramsOwn) {
    writeFile("Fo", "NO\r\n");
    writeFile("Fo1", "NO\r\n");
    const std::string never = platform::disk::temporaryName("Fo1", "Kil1ed");
    const std::string index = platform::disk::temporaryName("Titlekem.Dat", "Kil1ed");
    const std::string live = platform::disk::temporaryName("AutoSave", "Live01");
    for (const std::string& name : {never, index, live, std::string("notes.tmp")}) writeFile(name, "half");
    const int writer = ::open(folder_.path(live).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);

    startAsAPerson(program_, setupFor(dialogs));
    ::close(writer);
    EXPECT_FALSE(folder_.exists(never));
    EXPECT_FALSE(folder_.exists(index));
    EXPECT_TRUE(folder_.exists(live));
    EXPECT_TRUE(folder_.exists("notes.tmp"));
}

// A start holds the very file it reads and saves through: a copy that puts
// a new file under the name between the start's open and its lock leaves
// the start on the new file, holding it.
TEST_F(StartupFolder, ACopyRenamedOverTheRecordFileBeforeItsLockIsTheFileTheStartHolds) {
    const std::string film(649, ' ');
    writeFile("Movkem.Dat", film);
    writeFile("Copied.Dat", film + film);
    {
        const platform::disk::SeamScope seam(onTheRecordFilesLock([&] {
            fs::rename(folder_.path() / "Copied.Dat", folder_.path() / "Movkem.Dat");
            return 0;
        }));
        start();
    }
    EXPECT_FALSE(program_->files().readOnly());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(program_->files().lof(1), 2 * 649) << "the start reads the file that stands under the name";
    platform::FileTable another(folder_.path().string());
    EXPECT_EQ(another.lockExclusive("Movkem.Dat").osError, EWOULDBLOCK) << "and holds it";
}

// A record file the main window's load has just made and cannot hold turns
// the catalogue read-only, as a file held at the start does.
TEST_F(StartupFolder, ARecordFileMadeAtTheLoadThatCannotBeLockedTurnsTheCatalogueReadOnly) {
    {
        const platform::disk::SeamScope seam(onTheRecordFilesLock([] { return EWOULDBLOCK; }));
        start();
    }
    EXPECT_TRUE(program_->files().readOnly());
    EXPECT_EQ(main().titleNote(), " (read-only)");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.starts_with("The catalogue in this folder is open elsewhere"))
        << dialogs.shown()[0].text;
}

// A catalogue that comes to stand in a fresh folder as a program starts
// there (a copy from another program finishing just then, while the start
// takes the folder's lock, or a file put there before the main window
// loads) is judged as any found at a start: damaged, it opens read-only,
// its records show, a Save is refused with that reason and the file stays
// as it came.
TEST_F(StartupFolder, ACatalogueThatArrivesAsTheProgramStartsIsJudged) {
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"while the start takes the folder's lock",
         [&] {
             const platform::disk::SeamScope seam(
                 [this, done = false](platform::disk::Call call, const std::string& at) mutable {
                     std::error_code unlike;
                     if (call == platform::disk::Call::TryLock && !done && fs::equivalent(at, folder_.path(), unlike)) {
                         done = true;
                         replaceRecordFile(copiedAsText());
                     }
                     return 0;
                 });
             program_ = std::make_unique<app::Program>(setupFor(dialogs));
             program_->start();
             // Judged at the start, before a start-up window can write.
             EXPECT_TRUE(program_->files().readOnly());
             program_->startMain();
         }},
        {"between the start and the main window's load",
         [&] {
             program_ = std::make_unique<app::Program>(setupFor(dialogs));
             program_->start();
             replaceRecordFile(copiedAsText());
             program_->startMain();
         }},
    };
    for (const auto& [moment, arrive] : moments) {
        SCOPED_TRACE(moment);
        program_.reset();
        dialogs.shown().clear();
        fs::remove(folder_.path() / "Movkem.Dat");
        arrive();
        EXPECT_TRUE(program_->files().readOnly());
        EXPECT_EQ(main().titleNote(), " (read-only)");
        EXPECT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(lastNotice().starts_with("The catalogue file \"Movkem.Dat\" is not a sound catalogue"))
            << lastNotice();
        EXPECT_EQ(var("RecordCount"), "2") << "its records show";

        dialogs.queueMsg(platform::MsgResult::Ok);
        app().userClick(main().control("cmdEdit"));
        EXPECT_NE(lastNotice().find("because its file is not a sound catalogue"), std::string::npos) << lastNotice();
        app().userClick(main().control("cmdSave"));
        const platform::FileStatus put = program_->files().put(1, 1, "Rebecca");
        EXPECT_NE(put.message.find("because its file is not a sound catalogue"), std::string::npos) << put.message;
        EXPECT_EQ(folder_.read("Movkem.Dat"), copiedAsText());
    }
}

// The start's lock is taken on the very file it opened: a file put under
// the name after the open and before the lock sends the start to the file
// that stands now, and a film saved there is in the catalogue under the name.
TEST_F(StartupFolder, AFileReplacedAfterTheStartOpenedItIsReadAndSavedAsItStandsNow) {
    writeFile("Movkem.Dat", std::string(649, ' '));
    const std::string copied = unittest::recordBytes({"Alien", "SF", "V"});
    {
        const platform::disk::SeamScope seam(
            [this, copied, done = false](platform::disk::Call call, const std::string& at) mutable {
                // The start's first read of the file it has just opened.
                if (call == platform::disk::Call::Read && !done && at == folder_.path("Movkem.Dat")) {
                    done = true;
                    replaceRecordFile(copied);
                }
                return 0;
            });
        start();
    }
    EXPECT_FALSE(program_->files().readOnly());
    EXPECT_EQ(platform::Trim(main().control("txtTitle").text()), "Alien");
    platform::FileTable another(folder_.path().string());
    EXPECT_EQ(another.lockExclusive("Movkem.Dat").osError, EWOULDBLOCK) << "the file under the name is held";

    app().userClick(main().control("cmdNew"));
    app().userType("Rebecca");
    app().userClick(main().control("cmdSave"));
    EXPECT_NE(folder_.read("Movkem.Dat").find("Rebecca"), std::string::npos) << "the film went to a file no name leads to";
}

// The record file that the main window's load makes is held as one found at
// the start: put under its name before the load holds it, another file
// there turns the catalogue read-only, as a file held elsewhere does.
TEST_F(StartupFolder, ARecordFileReplacedBeforeTheLoadHoldsItTurnsTheCatalogueReadOnly) {
    {
        const platform::disk::SeamScope seam(onTheRecordFilesLock([&] {
            replaceRecordFile(std::string(649, ' '));
            return 0;
        }));
        start();
    }
    EXPECT_TRUE(program_->files().readOnly());
    EXPECT_EQ(main().titleNote(), " (read-only)");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(lastNotice().starts_with("The catalogue in this folder is open elsewhere")) << lastNotice();
}

// A stale handle on a network file system is a failure of its own: the
// record file is not taken for one that another copy holds, nor for one
// replaced meanwhile and judged again and again.
TEST_F(StartupFolder, AStaleHandleIsNeitherAnotherCopyNorAReplacedFile) {
    writeFile("Movkem.Dat", unittest::recordBytes({"Alien", "SF", "V"}));
    int tries = 0;
    {
        const platform::disk::SeamScope seam([&](platform::disk::Call call, const std::string& at) {
            return call == platform::disk::Call::TryLock && at == folder_.path("Movkem.Dat") ? ++tries, ESTALE : 0;
        });
        start();
    }
    EXPECT_EQ(tries, 1);
    EXPECT_FALSE(program_->files().readOnly()) << "a lock that cannot be tried leaves it as it always was";
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(platform::Trim(main().control("txtTitle").text()), "Alien");
}

} // namespace

// The start never makes the record file: one moved away between the start's
// look and its open is judged as missing, so EXIT on the start-up picture
// leaves the folder as it was, and START makes it when the main window loads.
TEST_F(StartupFolder, ARecordFileMovedAwayAsTheStartOpensItIsJudgedMissing) {
    for (const bool goesOn : {false, true}) {
        SCOPED_TRACE(goesOn ? "START" : "EXIT");
        program_.reset();
        for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove_all(entry.path());
        const std::string film = unittest::recordBytes({"Alien", "SF", "V"});
        writeFile("Movkem.Dat", film);
        {
            const platform::disk::SeamScope seam(
                [this, done = false](platform::disk::Call call, const std::string& at) mutable {
                    if (call == platform::disk::Call::Open && !done && at == folder_.path("Movkem.Dat")) {
                        done = true;
                        fs::rename(folder_.path() / "Movkem.Dat", folder_.path() / "Moved.Dat");
                    }
                    return 0;
                });
            startAsAPerson(program_, setupFor(dialogs));
        }
        EXPECT_TRUE(dialogs.shown().empty()) << lastNotice();
        EXPECT_FALSE(program_->files().readOnly());
        auto& opener = program_->app().window("frmOpener");
        if (!goesOn) {
            program_->app().userClick(opener.control("cmdExit"));
            program_.reset();
            EXPECT_EQ(unittest::snapshot(folder_.path()), (std::map<std::string, std::string>{{"Moved.Dat", film}}));
        } else {
            program_->startMain();
            EXPECT_EQ(folder_.read("Movkem.Dat"), "") << "made new by the main window's load";
            EXPECT_EQ(folder_.read("Moved.Dat"), film);
            EXPECT_EQ(main().titleNote(), "");
        }
    }
}

// The record file's open passes the disk seam as every other file call does,
// so a device that fails it is met as at any start: nothing can be shown.
TEST_F(StartupFolder, ARecordFileWhoseOpenFailsIsToldAtTheStart) {
    writeFile("Movkem.Dat", unittest::recordBytes({"Alien", "SF", "V"}));
    {
        const platform::disk::SeamScope seam([this](platform::disk::Call call, const std::string& at) {
            return call == platform::disk::Call::Open && at == folder_.path("Movkem.Dat") ? EIO : 0;
        });
        startAsAPerson(program_, setupFor(dialogs));
    }
    EXPECT_TRUE(program_->files().readOnly());
    EXPECT_EQ(lastNotice(), "The catalogue file cannot be opened.\r\nCannot open \"Movkem.Dat\": Input/output error"
                            "\r\nNo record can be shown or saved until this is put right.");
}
