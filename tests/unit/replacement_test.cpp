// The one way the program writes a file other than the records: the mode,
// owner and group the new file keeps, the leftovers it clears away and the
// ones it leaves, the order of its calls, and new files that never replace
// one another.
#include "platform/files/FileTable.h"
#include "platform/disk/PosixIo.h"
#include "platform/disk/Replacement.h"
#include "platform/disk/Seam.h"
#include "as_ordinary_user.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;
using disk::Call;

namespace {

class ReplacementTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return folder_.path(name); }
    mode_t modeOf(const std::string& name) const {
        struct stat st {};
        EXPECT_EQ(::stat(path(name).c_str(), &st), 0) << name;
        return st.st_mode & 07777;
    }
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_.path())) found.insert(entry.path().filename().string());
        return found;
    }
    // Every call of the writes that `write` makes, in order, one Write for
    // a run of writes; `failing` fails as an I/O error and runs nothing.
    std::vector<Call> callsOf(const std::function<void()>& write, std::optional<Call> failing = std::nullopt) {
        std::vector<Call> calls;
        const disk::SeamScope seam([&](Call call, const std::string&) {
            if (calls.empty() || calls.back() != call || call != Call::Write) calls.push_back(call);
            return call == failing ? EIO : 0;
        });
        write();
        return calls;
    }

    unittest::TempFolder folder_{"reelkeep-replace-"};
    FileTable files_{folder_.path().string()};
};

// --- modes -------------------------------------------------------------------

// A private file stays private and a shared one shared; a file made new
// takes the usual mode, and the copy on a drive the mode of its source.
TEST_F(ReplacementTest, TheNewFileKeepsTheOldOnesModeAndANewFileTakesTheUsualOne) {
    const mode_t umask = ::umask(027);
    struct Case {
        const char* name;
        mode_t before; // 0: no file yet
        mode_t after;
    };
    for (const Case& c : {Case{"AutoSave", 0600, 0600}, Case{"Titlekem.Dat", 0664, 0664}, Case{"Fo1", 0, 0640}}) {
        if (c.before) {
            folder_.write(c.name, "old\r\n");
            ::chmod(path(c.name).c_str(), c.before);
        }
        EXPECT_TRUE(files_.replaceLine(c.name, "new"));
        EXPECT_EQ(modeOf(c.name), c.after) << c.name;
    }
    folder_.write("Movkem.Dat", "records");
    ::chmod(path("Movkem.Dat").c_str(), 0604);
    fs::create_directory(folder_.path() / "drive");
    folder_.write("drive/Old.Dat", "older copy");
    ::chmod(path("drive/Old.Dat").c_str(), 0600);
    for (const char* copy : {"drive/Movkem.Dat", "drive/Old.Dat"}) {
        EXPECT_TRUE(files_.fileCopy("Movkem.Dat", copy));
        EXPECT_EQ(modeOf(copy), 0604u) << copy;
    }
    ::umask(umask);
}

// A file made read-only is refused as a write in place was, and left as
// it was.
TEST_F(ReplacementTest, AFileMadeReadOnlyIsRefused) {
    folder_.write("AutoSave", "YES\r\n");
    ::chmod(path("AutoSave").c_str(), 0444);
    ::chmod(folder_.path().c_str(), 0777);
    EXPECT_EQ(unittest::asOrdinaryUser([&] {
                  FileTable files(folder_.path().string());
                  return files.replaceLine("AutoSave", "NO").message;
              }),
              "Cannot write \"AutoSave\": Permission denied");
    EXPECT_EQ(folder_.read("AutoSave"), "YES\r\n");
    EXPECT_EQ(modeOf("AutoSave"), 0444u);
    EXPECT_EQ(names(), std::set<std::string>{"AutoSave"});
}

// A read-only catalogue file makes a read-only copy on the drive; the next
// copy, agreed to in its place, replaces it all the same and stays
// read-only like its source.
TEST_F(ReplacementTest, ACopyOfAReadOnlyFileIsReplacedByTheNextCopy) {
    ::chmod(folder_.path().c_str(), 0777);
    EXPECT_EQ(unittest::asOrdinaryUser([&] {
                  FileTable files(folder_.path().string());
                  fs::create_directory(folder_.path() / "drive");
                  std::string failed;
                  for (const char* records : {"first", "second"}) {
                      ::chmod(path("Movkem.Dat").c_str(), 0644);
                      folder_.write("Movkem.Dat", records);
                      ::chmod(path("Movkem.Dat").c_str(), 0444);
                      if (const FileStatus copy = files.fileCopy("Movkem.Dat", "drive/Movkem.Dat"); !copy)
                          failed += std::string(records) + " copy: " + copy.message + "\n";
                  }
                  return failed;
              }),
              "");
    EXPECT_EQ(folder_.read("drive/Movkem.Dat"), "second");
    EXPECT_EQ(modeOf("drive/Movkem.Dat"), 0444u);
}

// Run once as root, the program leaves every file its owner's.
TEST_F(ReplacementTest, RunAsRootTheFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    folder_.write("AutoSave", "YES\r\n");
    ASSERT_EQ(::chown(path("AutoSave").c_str(), 65534, 65534), 0);
    ::chmod(path("AutoSave").c_str(), 0640);
    ASSERT_TRUE(files_.replaceLine("AutoSave", "NO"));
    struct stat st {};
    ASSERT_EQ(::stat(path("AutoSave").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// --- leftovers ---------------------------------------------------------------

TEST(TemporaryNames, OnlyTheProgramsOwnFormIsRead) {
    EXPECT_EQ(disk::temporaryName("Last", "Ab3xY9"), ".Last.reelkeep-Ab3xY9.tmp");
    EXPECT_EQ(disk::temporaryFor(".Last.reelkeep-Ab3xY9.tmp"), "Last");
    for (const char* other : {"Last.2023-12.tmp", "Last.13598-0.tmp", "notes.pdf.13598-0.tmp", ".Last.reelkeep-Ab3xY.tmp",
                              ".Last.reelkeep-Ab3xY9.tmp.bak", ".Last.reelkeep-Ab3-Y9.tmp", "Last.reelkeep-Ab3xY9.tmp",
                              "..reelkeep-Ab3xY9.tmp"})
        EXPECT_EQ(disk::temporaryFor(other), std::nullopt) << other;
}

// The first write of "Last" in a run clears away the program's own
// temporary files of "Last" that nobody holds locked, and nothing else: not
// one a live writer holds, not a person's files that look alike (the old
// "NAME.PID-N.tmp" form among them: a person's "notes.pdf.13598-0.tmp" has
// it too), not another file's. No process id is asked: the leftover here
// could have been left by a process of this very id, and it goes.
TEST_F(ReplacementTest, OnlyTheProgramsOwnUnlockedLeftoversAreSwept) {
    const std::string leftover = disk::temporaryName("Last", "Kil1ed");
    const std::string live = disk::temporaryName("Last", "Live01");
    const std::string otherFile = disk::temporaryName("AutoSave", "Kil1ed");
    const std::set<std::string> kept = {live, otherFile, "Last.2023-12.tmp", "Last." + std::to_string(::getpid()) + "-0.tmp",
                                        "notes.pdf.13598-0.tmp", disk::temporaryName("Last", "Kil1ed") + ".bak"};
    for (const auto& name : kept) folder_.write(name, "x");
    folder_.write(leftover, "half a line");
    const int writer = ::open(path(live).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);

    ASSERT_TRUE(files_.replaceLine("Last", " 7 "));
    std::set<std::string> expected = kept;
    expected.insert("Last");
    EXPECT_EQ(names(), expected);
    ::close(writer);

    // Once a run: the next write of "Last" does not read the folder again.
    folder_.write(leftover, "half a line");
    ASSERT_TRUE(files_.replaceLine("Last", " 8 "));
    EXPECT_TRUE(fs::exists(path(leftover)));
    ASSERT_TRUE(files_.replaceLine("AutoSave", "NO"));
    EXPECT_FALSE(fs::exists(path(otherFile)));
}

// A writer's own temporary file survives a sweep that runs while it writes,
// and is renamed into place afterwards.
TEST_F(ReplacementTest, ASweepLeavesALiveWritersFile) {
    disk::Replacement writer(path("Titlekem"));
    ASSERT_EQ(writer.error(), 0);
    ASSERT_EQ(writer.write(" 3\r\n", 0), 0);
    disk::sweepOnce(folder_.path(), "every name", [](const std::string&) { return true; });
    EXPECT_EQ(names().size(), 1u);
    ASSERT_EQ(writer.commit(), 0);
    EXPECT_EQ(names(), std::set<std::string>{"Titlekem"});
    EXPECT_EQ(folder_.read("Titlekem"), " 3\r\n");
}

// A sweep of another run that comes between a writer's creation of its
// file and its lock finds the file unlocked and removes it: the writer
// finds its file gone and starts again under a new name, and its write is
// whole.
TEST_F(ReplacementTest, AWriterWhoseFileWasSweptBeforeItsLockStartsAgain) {
    folder_.write("Last", " 1 \r\n");
    int locks = 0;
    const FileStatus written = [&] {
        const disk::SeamScope seam([&](Call call, const std::string&) {
            if (call == Call::LockTemporary && locks++ == 0)
                disk::sweepOnce(folder_.path(), "a sweep of another run", [](const std::string&) { return true; });
            return 0;
        });
        return files_.replaceLine("Last", " 2 ");
    }();
    EXPECT_TRUE(written) << written.message;
    EXPECT_EQ(folder_.read("Last"), " 2 \r\n");
    EXPECT_EQ(names(), std::set<std::string>{"Last"});
    EXPECT_EQ(locks, 2) << "the writer did not start again";
}

// A new file that cannot be looked at once it is locked (here its
// descriptor is lost, as a handle gone stale would be) is removed at once,
// not left unlocked beside the old file until some later sweep; the write
// fails and the old file stays.
TEST_F(ReplacementTest, ANewFileThatCannotBeLookedAtIsRemovedAndTheOldOneStays) {
    folder_.write("Last", " 1 \r\n");
    const FileStatus written = [&] {
        const disk::SeamScope seam([&, done = false](Call call, const std::string&) mutable {
            if (call != Call::LockTemporary || std::exchange(done, true)) return 0;
            for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
                std::error_code gone;
                const auto target = fs::read_symlink(fd.path(), gone).filename().string();
                if (disk::temporaryFor(target) == "Last") ::close(std::stoi(fd.path().filename().string()));
            }
            return 0;
        });
        return files_.replaceLine("Last", " 2 ");
    }();
    EXPECT_EQ(written.message, "Cannot write \"Last\": Bad file descriptor");
    EXPECT_EQ(folder_.read("Last"), " 1 \r\n");
    EXPECT_EQ(names(), std::set<std::string>{"Last"});
}

// A leftover replaced under its name after a sweep opened it (a live
// writer's file bears the name now) stays: a sweep removes only the file
// it holds locked.
TEST_F(ReplacementTest, ASweepRemovesOnlyTheFileItLocked) {
    const std::string leftover = disk::temporaryName("Last", "Kil1ed");
    folder_.write(leftover, "left by a killed run");
    folder_.write("live", "a live writer's");
    const int writer = ::open(path("live").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    {
        const disk::SeamScope seam([&](Call call, const std::string& at) {
            if (call == Call::Remove && fs::path(at).filename() == leftover) {
                EXPECT_EQ(::rename(path("live").c_str(), path(leftover).c_str()), 0);
            }
            return 0;
        });
        disk::sweepOnce(folder_.path(), "Last", [](const std::string&) { return true; });
    }
    ::close(writer);
    ASSERT_TRUE(fs::exists(path(leftover)));
    EXPECT_EQ(folder_.read(leftover), "a live writer's");
}

// --- the calls and their order -----------------------------------------------

// The data reaches the disk before the rename puts it in place, and the
// folder is flushed after the rename, so that the rename is kept too: for a
// one-line file, the copy on a drive and a sort's index alike.
TEST_F(ReplacementTest, TheDataIsFlushedBeforeTheRenameAndTheFolderAfterIt) {
    const std::vector<Call> inOrder = {Call::Open,          Call::LockTemporary, Call::Write,
                                       Call::Sync,          Call::Rename,        Call::SyncFolder};
    EXPECT_EQ(callsOf([&] { EXPECT_TRUE(files_.replaceLine("AutoSave", "NO")); }), inOrder);
    folder_.write("Movkem.Dat", std::string(200000, 'r'));
    // A copy first reads its source, then opens the folder it goes into and
    // tries its lock; nothing stands at its target to lock, so its rename is
    // the one that replaces nothing.
    std::vector<Call> copyInOrder = inOrder;
    copyInOrder.insert(copyInOrder.begin(), {Call::Read, Call::Open, Call::TryLock});
    copyInOrder.insert(std::find(copyInOrder.begin(), copyInOrder.end(), Call::Rename) + 1, Call::RenameIfFree);
    EXPECT_EQ(callsOf([&] { EXPECT_TRUE(files_.fileCopy("Movkem.Dat", "Copy.Dat")); }), copyInOrder);
}

// A call that fails up to the rename leaves the old file as it was and
// nothing of the new one beside it, no descriptor open, and no call after
// it runs but the new file's removal, which passes the seam as every call
// on the disk does. Once the rename has happened the file is written: a
// folder that cannot be flushed then is no failure.
TEST_F(ReplacementTest, AFailingCallLeavesTheOldFileAndAFolderThatWillNotFlushTheNew) {
    auto descriptors = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
    };
    for (Call failing : {Call::Open, Call::Write, Call::Sync, Call::Rename, Call::SyncFolder}) {
        const int step = static_cast<int>(failing);
        folder_.write("AutoSave", "YES\r\n");
        FileStatus written;
        const auto before = descriptors();
        const auto calls = callsOf([&] { written = files_.replaceLine("AutoSave", "NO"); }, failing);
        EXPECT_EQ(descriptors(), before) << step << ": a descriptor was left open";
        std::vector<Call> last = {failing};
        if (failing != Call::Open && failing != Call::SyncFolder) last.push_back(Call::Remove);
        ASSERT_GE(calls.size(), last.size()) << step;
        EXPECT_EQ(std::vector<Call>(calls.end() - static_cast<std::ptrdiff_t>(last.size()), calls.end()), last)
            << step << ": the calls after the failing one";
        if (failing == Call::SyncFolder) {
            EXPECT_TRUE(written) << written.message;
            EXPECT_EQ(folder_.read("AutoSave"), "NO\r\n");
        } else {
            EXPECT_EQ(written.message, "Cannot write \"AutoSave\": Input/output error") << step;
            EXPECT_EQ(folder_.read("AutoSave"), "YES\r\n") << step;
        }
        EXPECT_EQ(names(), std::set<std::string>{"AutoSave"}) << step;
    }
}

// --- new files that replace none -------------------------------------------

// Writers in several processes finishing files of one name at the same
// moment: each file stands under a name of its own, none replaced.
TEST_F(ReplacementTest, FilesFinishedAtOneMomentUnderOneNameEachKeepANameOfTheirOwn) {
    constexpr int kWriters = 8;
    folder_.write("Report.pdf", "a person's own");
    auto numbered = [&](int n) { return path(n == 1 ? "Report.pdf" : "Report (" + std::to_string(n) + ").pdf"); };
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(go[1]);
            disk::Replacement file(path("Report.pdf"));
            char wait;
            std::string took;
            const bool done = file.write(std::to_string(writer), 0) == 0 && ::read(go[0], &wait, 1) == 0 &&
                              file.commitAsNew(numbered, took) == 0;
            ::_exit(done ? 0 : 1);
        }
        writers.push_back(child);
    }
    ::close(go[0]);
    ::close(go[1]); // every writer commits now
    for (pid_t child : writers) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(folder_.read("Report.pdf"), "a person's own");
    std::set<std::string> written;
    for (int n = 2; n <= kWriters + 1; ++n) written.insert(folder_.read(fs::path(numbered(n)).filename()));
    EXPECT_EQ(written.size(), static_cast<std::size_t>(kWriters)) << "no writer's file replaced another's";
    EXPECT_EQ(names().size(), static_cast<std::size_t>(kWriters + 1)) << "and nothing is left beside them";
}

// A file made under a name of its own asks nothing of what stands under the
// first name it might take: not a file we may not write, whose mode it would
// take, nor a folder. It takes the next free name and the usual mode, and
// the namesake stays as it was. Run as a user whom permissions stop.
TEST_F(ReplacementTest, ANewFileAsksNothingOfANamesake) {
    struct Case {
        const char* what;
        std::function<void()> make; // puts the namesake at "Report.pdf"
        mode_t namesakeMode;
    };
    const Case cases[] = {
        {"a read-only file", [&] { folder_.write("Report.pdf", "a person's own"); }, 0444},
        {"a folder", [&] { fs::create_directory(path("Report.pdf")); }, 0555},
    };
    ::chmod(folder_.path().c_str(), 0777);
    auto numbered = [&](int n) { return path(n == 1 ? "Report.pdf" : "Report (" + std::to_string(n) + ").pdf"); };
    for (const Case& c : cases) {
        c.make();
        ::chmod(path("Report.pdf").c_str(), c.namesakeMode);
        EXPECT_EQ(unittest::asOrdinaryUser([&]() -> std::string {
                      ::umask(027);
                      disk::Replacement file = disk::Replacement::newFile(path("Report.pdf"));
                      if (file.error()) return "not made: " + disk::errorText(file.error());
                      std::string took;
                      int error = file.write("report", 0);
                      if (error == 0) error = file.commitAsNew(numbered, took);
                      if (error) return "not committed: " + disk::errorText(error);
                      return took == numbered(2) ? "" : "took " + took;
                  }),
                  "")
            << c.what;
        EXPECT_EQ(folder_.read("Report (2).pdf"), "report") << c.what;
        EXPECT_EQ(modeOf("Report (2).pdf"), 0640u) << c.what;
        EXPECT_EQ(modeOf("Report.pdf"), c.namesakeMode) << c.what;
        if (fs::is_regular_file(path("Report.pdf"))) {
            EXPECT_EQ(folder_.read("Report.pdf"), "a person's own") << c.what;
        }
        ::chmod(path("Report.pdf").c_str(), 0700);
        fs::remove_all(path("Report.pdf"));
        fs::remove(path("Report (2).pdf"));
        EXPECT_TRUE(fs::is_empty(folder_.path())) << c.what << ": something was left beside them";
    }
}

} // namespace
