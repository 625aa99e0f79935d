#include "platform/files/FileTable.h"
#include "platform/disk/PosixIo.h"
#include "platform/disk/ReadOnlyFolder.h"
#include "as_ordinary_user.h"
#include "kill_part_way.h"
#include "file_faults.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <csignal>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr int kLen = 8; // a short record keeps the expectations readable

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { files_ = std::make_unique<FileTable>(folder_.path().string()); }
    void TearDown() override { files_.reset(); }

    std::string path(const std::string& name) const { return folder_.path(name); }
    void write(const std::string& name, const std::string& bytes) const { folder_.write(name, bytes); }
    std::string read(const std::string& name) const { return folder_.read(name); }
    std::string get(std::int64_t record, int number = 1) {
        std::string buf;
        FileStatus status = files_->get(number, record, buf);
        EXPECT_TRUE(status) << status.message;
        return buf;
    }

    // First, so that it goes last: the file table holds files open in it.
    unittest::TempFolder folder_{"reelkeep-files-"};
    std::unique_ptr<FileTable> files_;
};

// --- random access ---------------------------------------------------------

TEST_F(FilesTest, OpenRandomCreatesAMissingFileEmpty) {
    ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
    EXPECT_TRUE(files_->isOpen(1));
    EXPECT_EQ(files_->nameOf(1), "Movkem.Dat");
    EXPECT_TRUE(fs::exists(path("Movkem.Dat")));
    EXPECT_EQ(files_->lof(1), 0);
}

// Making a file new never opens one that stands under the name (a file
// nobody has judged is never opened for writing): the make is one O_EXCL
// create, whatever stands there (a file, a link to nothing) fails it.
TEST_F(FilesTest, MakingANewFileNeverOpensOneStandingThere) {
    ASSERT_TRUE(files_->openRandom(1, "Made.Dat", kLen, FileTable::Missing::CreateNew));
    EXPECT_EQ(files_->lof(1), 0);
    write("Movkem.Dat", "standing");
    fs::create_symlink("Nowhere.Dat", path("Link.Dat"));
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, path("Movkem.Dat").c_str(), IN_OPEN), 0);
    for (const char* name : {"Movkem.Dat", "Link.Dat"}) {
        SCOPED_TRACE(name);
        const FileStatus made = files_->openRandom(2, name, kLen, FileTable::Missing::CreateNew);
        EXPECT_EQ(made.osError, EEXIST) << made.message;
        EXPECT_FALSE(files_->isOpen(2));
    }
    char events[4096];
    EXPECT_LT(::read(watch, events, sizeof events), 0) << "the file standing there was opened";
    ::close(watch);
    EXPECT_EQ(read("Movkem.Dat"), "standing");
    EXPECT_FALSE(fs::exists(path("Nowhere.Dat")));
}

// Only a missing name is made new: a link to a file that is not there (a
// catalogue on a drive not mounted, its mount point there) says where it
// points, and nothing is made where it points, where the drive would hide it.
TEST_F(FilesTest, OpenRandomMakesNothingThroughALinkToAFileThatIsNotThere) {
    unittest::TempFolder mountPoint("reelkeep-mount-point-");
    const fs::path target = mountPoint.path() / "Movkem.Dat";
    fs::create_symlink(target, path("Movkem.Dat"));
    const FileStatus opened = files_->openRandom(1, "Movkem.Dat", kLen);
    EXPECT_EQ(opened.message, "Cannot open \"Movkem.Dat\": it is a link to \"" + target.string() + "\", which is not there");
    EXPECT_FALSE(files_->isOpen(1));
    EXPECT_TRUE(fs::is_empty(mountPoint.path()));
    EXPECT_TRUE(fs::is_symlink(path("Movkem.Dat")));
}

TEST_F(FilesTest, PutCutsOrPadsToTheRecordLength) {
    struct Case {
        std::string given, stored;
    };
    std::vector<Case> cases = {{"abc", "abc     "},
                               {"12345678", "12345678"},
                               {"123456789XYZ", "12345678"},
                               {"", "        "},
                               {std::string("a\0\xE9", 3), std::string("a\0\xE9     ", 8)}};
    ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ASSERT_TRUE(files_->put(1, static_cast<std::int64_t>(i + 1), cases[i].given));
        EXPECT_EQ(get(static_cast<std::int64_t>(i + 1)), cases[i].stored) << i;
    }
    EXPECT_EQ(files_->lof(1), kLen * static_cast<std::int64_t>(cases.size()));
}

TEST_F(FilesTest, PutIsOnDiskBeforeTheFileIsClosed) {
    ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
    ASSERT_TRUE(files_->put(1, 1, "first"));
    ASSERT_TRUE(files_->put(1, 2, "second"));
    EXPECT_EQ(read("Movkem.Dat"), "first   second  ");
    ASSERT_TRUE(files_->put(1, 1, "again"));
    EXPECT_EQ(read("Movkem.Dat"), "again   second  ");
}

TEST_F(FilesTest, GetPastTheEndGivesBlanks) {
    write("Movkem.Dat", "record1 ");
    ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
    EXPECT_EQ(get(1), "record1 ");
    EXPECT_FALSE(files_->eof(1));
    EXPECT_EQ(get(2), std::string(kLen, ' '));
    EXPECT_TRUE(files_->eof(1));
    EXPECT_EQ(get(1000000), std::string(kLen, ' '));
    EXPECT_EQ(files_->lof(1), kLen) << "reading must not grow the file";
}

TEST_F(FilesTest, ShortLastRecordIsFilledWithBlanks) {
    write("Movkem.Dat", "record1 rec");
    ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
    EXPECT_EQ(get(2), "rec     ");
    EXPECT_TRUE(files_->eof(1));
}

TEST_F(FilesTest, PutPastTheEndFillsTheGapWithBlankRecords) {
    write("Movkem.Dat", "record1 ab"); // a short last record is blanked out too
    ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
    ASSERT_TRUE(files_->put(1, 4, "fourth"));
    EXPECT_EQ(read("Movkem.Dat"), "record1 ab" + std::string(14, ' ') + "fourth  ");
    EXPECT_EQ(files_->lof(1), 4 * kLen);
}

TEST_F(FilesTest, FileShortenedByAnotherProgramWhileOpen) {
    write("Movkem.Dat", "record1 record2 record3 ");
    ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
    fs::resize_file(path("Movkem.Dat"), kLen + 3);
    EXPECT_EQ(files_->lof(1), kLen + 3);
    EXPECT_EQ(get(2), "rec     ");
    EXPECT_EQ(get(3), std::string(kLen, ' '));
    ASSERT_TRUE(files_->put(1, 3, "new3"));
    EXPECT_EQ(read("Movkem.Dat"), "record1 rec     new3    ");
}

TEST_F(FilesTest, BadRecordNumbersAndModesFail) {
    ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
    std::string buf = "untouched";
    for (std::int64_t record : {std::int64_t{0}, std::int64_t{-1}, INT64_MAX}) {
        FileStatus got = files_->get(1, record, buf);
        EXPECT_FALSE(got);
        EXPECT_EQ(got.message, "Cannot read \"Movkem.Dat\": Bad record number");
        EXPECT_EQ(got.osError, EINVAL);
        EXPECT_FALSE(files_->put(1, record, "x"));
    }
    EXPECT_EQ(buf, "untouched");
    EXPECT_EQ(files_->lof(1), 0);

    write("Last", "1\r\n");
    ASSERT_TRUE(files_->openInput(2, "Last"));
    EXPECT_EQ(files_->get(2, 1, buf).message, "Cannot read \"Last\": Bad file mode");
    std::string line;
    EXPECT_EQ(files_->lineInput(1, line).message, "Cannot read \"Movkem.Dat\": Bad file mode");
    EXPECT_FALSE(files_->openRandom(3, "Titlekem.Dat", 0));
}

TEST_F(FilesTest, ReadOnlyFileStillReadsButEveryPutFails) {
    write("Movkem.Dat", "record1 ");
    fs::permissions(path("Movkem.Dat"), fs::perms(0444));
    EXPECT_EQ(unittest::asOrdinaryUser([&]() -> std::string {
                  FileTable files(folder_.path().string());
                  if (FileStatus opened = files.openRandom(1, "Movkem.Dat", kLen); !opened) return opened.message;
                  std::string record;
                  if (FileStatus got = files.get(1, 1, record); !got || record != "record1 ")
                      return "read \"" + record + "\" " + got.message;
                  return files.put(1, 1, "changed").message;
              }),
              "Cannot write \"Movkem.Dat\": Permission denied");
    EXPECT_EQ(read("Movkem.Dat"), "record1 ");
}

TEST_F(FilesTest, WriteCutShortLeavesNoTornRecordAndNoPartialCopy) {
    // A file size limit makes the OS stop a write part way, as a disk filling
    // up during the write would.
    write("Movkem.Dat", "record1 ");
    write("Big.Dat", std::string(100, 'x'));
    ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limited = old;
    limited.rlim_cur = 20;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    FileStatus put = files_->put(1, 3, "third");
    FileStatus copied = files_->fileCopy("Big.Dat", "Copy.Dat");
    write("Old.Dat", "the old copy");
    FileStatus replaced = files_->fileCopy("Big.Dat", "Old.Dat");
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(put.message, "Cannot write \"Movkem.Dat\": File too large");
    EXPECT_EQ(read("Movkem.Dat"), "record1 ");
    EXPECT_EQ(copied.message, "Cannot write \"Copy.Dat\": File too large");
    EXPECT_FALSE(fs::exists(path("Copy.Dat")));
    EXPECT_FALSE(replaced);
    EXPECT_EQ(read("Old.Dat"), "the old copy") << "a copy cut short must leave the old copy whole";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 3)
        << "no temporary file is left behind";
}

// A record whose bytes are in but whose flush fails is in the file, whole,
// for every reader: the failure says so rather than that nothing was saved.
// A write that fails leaves the file as it was.
TEST_F(FilesTest, AFlushThatFailsAfterTheRecordIsInSaysTheRecordIsThere) {
    using disk::Call;
    for (Call failing : {Call::Sync, Call::Write}) {
        write("Movkem.Dat", "record1 ");
        ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
        std::optional<disk::SeamScope> seam(std::in_place, [&](Call call, const std::string& at) {
            return call == failing && at == path("Movkem.Dat") ? EIO : 0;
        });
        const FileStatus edited = files_->put(1, 1, "edited");
        const FileStatus added = files_->put(1, 2, "added");
        seam.reset();
        files_->close(1);
        if (failing == Call::Sync) {
            for (const FileStatus& put : {edited, added}) {
                EXPECT_TRUE(put.written);
                EXPECT_EQ(put.message, "The record is in \"Movkem.Dat\", but the disk did not confirm that it is "
                                       "kept: Input/output error");
            }
            EXPECT_EQ(read("Movkem.Dat"), "edited  added   ");
        } else {
            EXPECT_FALSE(edited.written || added.written);
            EXPECT_EQ(edited.message, "Cannot write \"Movkem.Dat\": Input/output error");
            EXPECT_EQ(read("Movkem.Dat"), "record1 ");
        }
    }
}

// --- numbers -----------------------------------------------------------------

TEST_F(FilesTest, OpeningANumberThatIsOpenFailsAndKeepsTheFirstFile) {
    ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
    write("Fo1", "YES\r\n");
    for (FileStatus again : {files_->openRandom(1, "Other.Dat", kLen), files_->openInput(1, "Fo1")}) {
        EXPECT_FALSE(again);
        EXPECT_NE(again.message.find("File already open"), std::string::npos) << again.message;
    }
    EXPECT_FALSE(fs::exists(path("Other.Dat")));
    EXPECT_EQ(files_->nameOf(1), "Movkem.Dat");
    EXPECT_TRUE(files_->put(1, 1, "still"));
}

TEST_F(FilesTest, NumbersOutsideOneToFiveAreRefused) {
    for (int number : {0, 6, -1}) {
        EXPECT_FALSE(files_->openRandom(number, "Movkem.Dat", kLen)) << number;
        EXPECT_FALSE(files_->isOpen(number));
        EXPECT_EQ(files_->lof(number), 0);
        files_->close(number); // nothing to do, nothing to break
    }
    std::string buf;
    EXPECT_EQ(files_->get(2, 1, buf).message, "File number 2 is not open");
}

TEST_F(FilesTest, CloseTwiceAndCloseAll) {
    ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
    ASSERT_TRUE(files_->openRandom(2, "Titlekem.Dat", 49));
    files_->close(1);
    files_->close(1);
    files_->close(4);
    EXPECT_FALSE(files_->isOpen(1));
    EXPECT_TRUE(files_->isOpen(2));
    EXPECT_EQ(files_->lof(1), 0);
    EXPECT_EQ(files_->nameOf(1), "");
    ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen)) << "a closed number is free again";
    files_->closeAll();
    for (int number = 1; number <= FileTable::kMaxNumber; ++number)
        EXPECT_FALSE(files_->isOpen(number));
}

// --- line files --------------------------------------------------------------

TEST_F(FilesTest, FirstItemRules) {
    struct Case {
        std::string content, item;
    };
    for (const Case& c : std::vector<Case>{
             {"YES\r\n", "YES"},
             {" 12\r\n", "12"},          // a count file's leading blank
             {" 12 \r\n", "12"},         // the "Last" file's blanks around the number
             {"   16711680\r\n", "16711680"},
             {"a,b\r\n", "a"},
             {" red , green\r\n", "red"},
             {",x\r\n", ""},
             {"\"x, y\"\r\n", "x, y"},   // quoted: commas and blanks belong to it
             {"  \" q \",z\r\n", " q "},
             {"\"open quote\r\n", "open quote"},
             {"\r\n", ""},
             {"   \r\n", ""},
             {"no\r\nsecond\r\n", "no"},
             {"LF only\n", "LF only"},
             {"no line end", "no line end"},
             {"tab\tkept\r\n", "tab\tkept"},
             {"caf\xE9\r\n", "caf\xE9"},
         }) {
        write("Fo1", c.content);
        std::string item = "stale";
        FileStatus status = files_->readFirstItem(3, "Fo1", item);
        EXPECT_TRUE(status) << status.message;
        EXPECT_EQ(item, c.item) << '"' << c.content << '"';
        EXPECT_FALSE(files_->isOpen(3));
    }
}

TEST_F(FilesTest, FirstItemOfAnEmptyOrMissingFileFails) {
    write("Empty", "");
    std::string item = "kept";
    FileStatus empty = files_->readFirstItem(3, "Empty", item);
    EXPECT_EQ(empty.message, "Cannot read \"Empty\": Input past end of file");
    EXPECT_FALSE(files_->isOpen(3));

    FileStatus missing = files_->readFirstItem(3, "BGColor", item);
    EXPECT_EQ(missing.message, "Cannot open \"BGColor\": No such file or directory");
    EXPECT_EQ(missing.osError, ENOENT);
    EXPECT_EQ(item, "kept");
    EXPECT_FALSE(fs::exists(path("BGColor"))) << "opening for input must not create";
}

TEST_F(FilesTest, LineInputReadsWholeLinesUpToTheEnd) {
    write("Lines", "one, two\r\nthree\nfour\rfive\r\n\r\nlast");
    ASSERT_TRUE(files_->openInput(2, "Lines"));
    EXPECT_EQ(files_->lof(2), 33);
    std::vector<std::string> lines;
    std::string line;
    while (!files_->eof(2)) {
        ASSERT_TRUE(files_->lineInput(2, line));
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"one, two", "three", "four", "five", "", "last"}));
    FileStatus past = files_->lineInput(2, line);
    EXPECT_FALSE(past);
    EXPECT_EQ(past.message, "Cannot read \"Lines\": Input past end of file");
}

TEST_F(FilesTest, InputItemTakesOneLineAtATime) {
    write("Two", " 12,13\r\n\"b\"\r\n");
    ASSERT_TRUE(files_->openInput(4, "Two"));
    std::string item;
    ASSERT_TRUE(files_->inputItem(4, item));
    EXPECT_EQ(item, "12");
    ASSERT_TRUE(files_->inputItem(4, item));
    EXPECT_EQ(item, "b");
    EXPECT_TRUE(files_->eof(4));
    EXPECT_FALSE(files_->inputItem(4, item));
}

// --- names, lengths, copies --------------------------------------------------

TEST_F(FilesTest, NamesAreRelativeToTheFolderUnlessAbsolute) {
    EXPECT_EQ(files_->pathOf("Movkem.Dat"), path("Movkem.Dat"));
    EXPECT_EQ(files_->pathOf("/tmp/elsewhere"), "/tmp/elsewhere");
    write("Fo", "NO\r\n");
    EXPECT_TRUE(files_->exists("Fo"));
    EXPECT_EQ(files_->fileLen("Fo"), 4);
    EXPECT_FALSE(files_->exists("Fo1"));
    EXPECT_EQ(files_->fileLen("Fo1"), -1);
    std::string item;
    ASSERT_TRUE(files_->readFirstItem(5, path("Fo"), item));
    EXPECT_EQ(item, "NO");
}

TEST_F(FilesTest, FileCopyCopiesEveryByte) {
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 7 % 256);
    write("Movkem.Dat", bytes);
    write("Copy.Dat", "older and longer content than nothing");
    fs::create_directories(folder_.path() / "floppy");
    ASSERT_TRUE(files_->fileCopy("Movkem.Dat", "floppy/Movkem.Dat"));
    ASSERT_TRUE(files_->fileCopy("Movkem.Dat", path("Copy.Dat")));
    EXPECT_EQ(read("floppy/Movkem.Dat"), bytes);
    EXPECT_EQ(read("Copy.Dat"), bytes);
    EXPECT_EQ(read("Movkem.Dat"), bytes);
}

TEST_F(FilesTest, FileCopyFailures) {
    FileStatus missing = files_->fileCopy("Nothing.Dat", "Copy.Dat");
    EXPECT_EQ(missing.message, "Cannot open \"Nothing.Dat\": No such file or directory");
    EXPECT_EQ(missing.osError, ENOENT);
    EXPECT_FALSE(fs::exists(path("Copy.Dat")));

    write("Movkem.Dat", "precious");
    FileStatus same = files_->fileCopy("Movkem.Dat", path("Movkem.Dat"));
    EXPECT_FALSE(same);
    EXPECT_EQ(read("Movkem.Dat"), "precious") << "copying a file onto itself must not empty it";

    FileStatus noFolder = files_->fileCopy("Movkem.Dat", "no-such-drive/Movkem.Dat");
    EXPECT_EQ(noFolder.message,
              "Cannot open \"no-such-drive/Movkem.Dat\": No such file or directory");
}

// A copy killed at any moment leaves the old copy on the drive or the new
// one, never a part of either; the next copy clears away what the killed
// ones left half written.
TEST_F(FilesTest, AKilledCopyLeavesTheOldCopyOrTheNewAndTheNextCopyNoLeftover) {
    std::mt19937 random(5);
    std::string bytes(4 << 20, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    write("Movkem.Dat", bytes);
    fs::create_directories(folder_.path() / "drive");
    const std::string old = "the copy of last week";
    // Timed under another name: the first copy of a run to a name clears
    // what killed copies left there, and that is to be the last one here.
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(files_->fileCopy("Movkem.Dat", "drive/Timing.Dat"));
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
    fs::remove(folder_.path() / "drive/Timing.Dat");

    int killedPartWay = 0;
    for (int kill = 0; kill < 40; ++kill) {
        write("drive/Movkem.Dat", old);
        const int killed = unittest::killPartWay([&] { (void)files_->fileCopy("Movkem.Dat", "drive/Movkem.Dat"); },
                                                 took, random);
        ASSERT_GE(killed, 0);
        killedPartWay += killed;
        const std::string after = read("drive/Movkem.Dat");
        ASSERT_TRUE(after == old || after == bytes) << "kill " << kill << ": " << after.size() << " bytes";
    }
    EXPECT_GT(killedPartWay, 0);

    write("drive/Movkem.Dat", old);
    ASSERT_TRUE(files_->fileCopy("Movkem.Dat", "drive/Movkem.Dat"));
    EXPECT_EQ(read("drive/Movkem.Dat"), bytes);
    for (const auto& entry : fs::directory_iterator(folder_.path() / "drive"))
        EXPECT_EQ(entry.path().filename(), "Movkem.Dat");
}

// --- what is no regular file, folders that refuse, replacing, locking -------

// Pipes and devices never open as files of the catalogue: they read as
// unreadable at once, where a pipe used to hold the program for ever.
TEST_F(FilesTest, PipesAndDevicesOpenAsUnreadable) {
    ASSERT_EQ(::mkfifo(path("Titlekem").c_str(), 0666), 0);
    fs::create_symlink("/dev/zero", path("AutoSave"));
    fs::create_symlink("/dev/zero", path("Movkem.Dat"));
    std::string item = "untouched";
    EXPECT_EQ(files_->readFirstItem(3, "Titlekem", item).message, "Cannot open \"Titlekem\": Not a regular file");
    EXPECT_EQ(files_->readFirstItem(5, "AutoSave", item).message, "Cannot open \"AutoSave\": Not a regular file");
    EXPECT_EQ(item, "untouched");
    EXPECT_EQ(files_->openRandom(1, "Movkem.Dat", kLen).message, "Cannot open \"Movkem.Dat\": Not a regular file");
    EXPECT_EQ(files_->fileCopy("Titlekem", "Copy").message, "Cannot open \"Titlekem\": Not a regular file");
    // A pipe is never replaced by a file.
    EXPECT_FALSE(files_->replaceLine("Titlekem", " 3"));
    EXPECT_TRUE(fs::is_fifo(path("Titlekem")));
}

// In a folder that may not be written, a missing file is reported as the
// folder's refusal, not as "No such file or directory".
TEST_F(FilesTest, AFolderThatRefusesIsNamedAsTheCause) {
    write("Movkem.Dat", "record1 ");
    ::chmod(path("").c_str(), 0555);
    // The file there still opens; whether it may be written is its own
    // mode's affair (root's file, when the suite runs as root).
    EXPECT_EQ(unittest::asOrdinaryUser([&]() -> std::string {
                  FileTable files(folder_.path().string());
                  std::string found = files.openRandom(2, "Titlekem.Dat", 49).message;
                  if (FileStatus opened = files.openRandom(1, "Movkem.Dat", kLen); !opened) found += "; " + opened.message;
                  return found;
              }),
              "Cannot open \"Titlekem.Dat\": Permission denied");
}

// The count files are replaced whole: the old line or the new one, and no
// file of the replacement is left behind, whether it succeeds or fails.
TEST_F(FilesTest, ReplaceLineSwapsTheWholeFile) {
    write("Titlekem", " 12\r\n");
    const int held = ::open(path("Titlekem").c_str(), O_RDONLY);
    ASSERT_TRUE(files_->replaceLine("Titlekem", " 3"));
    EXPECT_EQ(read("Titlekem"), " 3\r\n");
    char old[5] = {};
    EXPECT_EQ(::pread(held, old, 5, 0), 5);
    ::close(held);
    EXPECT_EQ(std::string(old, 5), " 12\r\n") << "a reader of the old file sees it whole";
    ASSERT_TRUE(files_->replaceLine("New", "YES"));
    EXPECT_EQ(read("New"), "YES\r\n");
    EXPECT_FALSE(files_->replaceLine("no-such-folder/Titlekem", " 1"));
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path())) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"New", "Titlekem"}));
}

// A link in the folder is replaced by the new file, never written through:
// neither the file it points to nor a missing one there is touched, and
// reading a link to a missing file creates nothing either.
TEST_F(FilesTest, ReplaceLineReplacesALinkAndLeavesItsTargetAlone) {
    unittest::TempFolder outside{"reelkeep-outside-"};
    outside.write("System", "not the program's\n");
    fs::create_symlink(outside.path() / "System", path("AutoSave"));
    fs::create_symlink(outside.path() / "Missing", path("Last"));
    std::string item = "untouched";
    EXPECT_FALSE(files_->readFirstItem(2, "Last", item));
    EXPECT_FALSE(outside.exists("Missing")) << "reading created the link's target";

    ASSERT_TRUE(files_->replaceLine("AutoSave", "NO"));
    ASSERT_TRUE(files_->replaceLine("Last", " 7 "));
    EXPECT_EQ(outside.read("System"), "not the program's\n");
    EXPECT_FALSE(outside.exists("Missing"));
    for (const char* name : {"AutoSave", "Last"})
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path(name)))) << name << " is still a link";
    EXPECT_EQ(read("AutoSave"), "NO\r\n");
    EXPECT_EQ(read("Last"), " 7 \r\n");
}

// A one-line file is read up to its first line end and never past its first
// 4 KB: a count file of millions of digits costs no more than a short one.
TEST_F(FilesTest, OneLineFilesAreReadOnlyToTheirFirstLineEnd) {
    write("Titlekem", std::string(8 << 20, '0'));
    write("AutoSave", "NO\r\n" + std::string(8 << 20, 'x'));
    std::string item;
    ASSERT_TRUE(files_->readFirstItem(3, "Titlekem", item));
    EXPECT_EQ(item.size(), static_cast<std::size_t>(FileTable::kOneLineLimit));
    EXPECT_EQ(item.find_first_not_of('0'), std::string::npos);
    ASSERT_TRUE(files_->readFirstItem(5, "AutoSave", item));
    EXPECT_EQ(item, "NO");
}

// One table at a time holds the lock; it goes with the table, so a program
// that ends (or crashes) leaves no lock behind.
TEST_F(FilesTest, TheLockIsHeldByOneTableAtATime) {
    write("Movkem.Dat", "");
    ASSERT_TRUE(files_->lockExclusive("Movkem.Dat"));
    EXPECT_TRUE(files_->lockExclusive("Movkem.Dat")) << "taking it again changes nothing";
    {
        FileTable second(folder_.path().string());
        const FileStatus refused = second.lockExclusive("Movkem.Dat");
        EXPECT_EQ(refused.osError, EWOULDBLOCK);
    }
    files_.reset();
    FileTable third(folder_.path().string());
    EXPECT_TRUE(third.lockExclusive("Movkem.Dat"));
}

// A read-only catalogue: every write into the folder is refused with the
// one reason given first, saying what did not happen; reading goes on, and
// a copy to another folder (a drive) is still written.
TEST_F(FilesTest, AReadOnlyTableRefusesEveryWriteIntoItsFolderOnly) {
    write("Movkem.Dat", "record1 ");
    write("AutoSave", "YES\r\n");
    std::filesystem::create_directory(folder_.path() / "drive");
    ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
    files_->makeReadOnly("another copy of the program has it open");
    files_->makeReadOnly("a second reason");
    const std::string because = "The catalogue is open read-only, because another copy of the program has it open."
                                "\r\nNothing is written into its folder, so ";
    EXPECT_EQ(files_->put(1, 2, "grown").message, because + "\"Movkem.Dat\" was not written.");
    EXPECT_EQ(files_->replaceLine("AutoSave", "NO").message, because + "\"AutoSave\" was not written.");
    EXPECT_EQ(files_->replaceLine("AutoSave", "NO", "the switch was not changed").message,
              because + "the switch was not changed.");
    EXPECT_EQ(files_->fileCopy("Movkem.Dat", folder_.path("Copy.Dat")).message, because + "\"" +
                                                                                    folder_.path("Copy.Dat") +
                                                                                    "\" was not written.");
    EXPECT_EQ(files_->readOnlyRefusal("nothing was sorted").osError, platform::disk::kCatalogueReadOnly);
    EXPECT_EQ(read("Movkem.Dat"), "record1 ");
    EXPECT_EQ(read("AutoSave"), "YES\r\n");
    EXPECT_FALSE(folder_.exists("Copy.Dat"));
    EXPECT_EQ(get(1), "record1 ") << "reading goes on";

    EXPECT_TRUE(files_->fileCopy("Movkem.Dat", (folder_.path() / "drive" / "Movkem.Dat").string()));
    EXPECT_EQ(read("drive/Movkem.Dat"), "record1 ");
    // The refusal lasts as long as the table: a program started again in
    // this process writes.
    files_.reset();
    platform::FileTable next(folder_.path().string());
    EXPECT_TRUE(next.replaceLine("AutoSave", "NO"));
}

// A number opened again at its next use on a name another file was renamed
// over reads the file held, and what judging it found is told once: by lof,
// which tells no failure, at the next read. Closing the number forgets it:
// whoever opens it anew judges it and tells it.
TEST_F(FilesTest, WhatAReopenFoundIsToldOnceAndForgottenOnClose) {
    write("Movkem.Dat", "record1 ");
    ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
    ASSERT_TRUE(files_->holdOpenFile(1));
    files_->close(1);
    files_->openAgainAtNextUse(1, "Movkem.Dat", kLen, FileTable::Missing::ReadsEmpty);
    write("Other.Dat", "other1  other2  ");
    fs::rename(path("Other.Dat"), path("Movkem.Dat"));

    EXPECT_EQ(files_->lof(1), kLen) << "the file held";
    std::string buf;
    const FileStatus first = files_->get(1, 1, buf);
    EXPECT_EQ(first.osError, disk::kReplacedMeanwhile) << first.message;
    EXPECT_EQ(get(1), "record1 ") << "told once";

    ASSERT_TRUE(files_->openRandom(2, "Movkem.Dat", kLen));
    EXPECT_EQ(files_->lof(2), kLen) << "the file held";
    files_->openAgainAtNextUse(3, "Movkem.Dat", kLen, FileTable::Missing::ReadsEmpty);
    (void)files_->lof(3);
    files_->close(3);
    ASSERT_TRUE(files_->openRandom(3, "Movkem.Dat", kLen));
    EXPECT_EQ(get(1, 3), "record1 ") << "forgotten on close";
}

// --- the fault hook ------------------------------------------------------------

class FaultTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        seam_.set([this](disk::Call call, const std::string& name) {
            asked_.insert(name);
            return faults_.count({call, name}) > 0;
        });
    }
    unittest::FileFaults seam_;
    std::set<std::pair<disk::Call, std::string>> faults_;
    std::set<std::string> asked_;
};

TEST_F(FaultTest, WriteFaultHitsAFileAlreadyOpen) {
    write("Movkem.Dat", "record1 record2 ");
    ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
    faults_.insert({disk::Call::Write, "Movkem.Dat"});
    FileStatus put = files_->put(1, 1, "changed");
    EXPECT_EQ(put.message, "Cannot write \"Movkem.Dat\": No space left on device");
    EXPECT_EQ(put.osError, ENOSPC);
    EXPECT_FALSE(files_->put(1, 9, "grown"));
    EXPECT_EQ(read("Movkem.Dat"), "record1 record2 ") << "a failed put changes nothing";
    EXPECT_EQ(get(2), "record2 ") << "reading is not touched by a write fault";

    faults_.clear();
    EXPECT_TRUE(files_->put(1, 1, "changed"));
    EXPECT_EQ(get(1), "changed ");
}

TEST_F(FaultTest, ReadFaultHitsAFileAlreadyOpen) {
    write("Movkem.Dat", "record1 ");
    write("Lines", "a\r\nb\r\n");
    ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
    ASSERT_TRUE(files_->openInput(2, "Lines"));
    faults_.insert({disk::Call::Read, "Movkem.Dat"});
    faults_.insert({disk::Call::Read, "Lines"});
    std::string buf = "untouched";
    FileStatus got = files_->get(1, 1, buf);
    EXPECT_EQ(got.message, "Cannot read \"Movkem.Dat\": Input/output error");
    EXPECT_EQ(got.osError, EIO);
    EXPECT_EQ(buf, "untouched");
    EXPECT_FALSE(files_->lineInput(2, buf));
    EXPECT_FALSE(files_->inputItem(2, buf));
    EXPECT_TRUE(files_->put(1, 1, "written")) << "writing is not touched by a read fault";

    faults_.clear();
    EXPECT_EQ(get(1), "written ");
    ASSERT_TRUE(files_->lineInput(2, buf));
    EXPECT_EQ(buf, "a") << "the failed reads consumed nothing";
}

TEST_F(FaultTest, FaultsOnOpeningAndOneLineFiles) {
    write("AutoSort", "YES\r\n");
    faults_.insert({disk::Call::Write, "AutoSort"});
    FileStatus output = files_->replaceLine("AutoSort", "NO");
    EXPECT_EQ(output.message, "Cannot write \"AutoSort\": No space left on device");
    EXPECT_EQ(read("AutoSort"), "YES\r\n") << "the old setting survives a failed write";

    faults_ = {{disk::Call::Read, "AutoSort"}};
    std::string item;
    FileStatus input = files_->readFirstItem(5, "AutoSort", item);
    EXPECT_EQ(input.message, "Cannot read \"AutoSort\": Input/output error");
    EXPECT_FALSE(files_->isOpen(5));

    faults_ = {{disk::Call::Write, "Copy.Dat"}};
    EXPECT_EQ(files_->fileCopy("AutoSort", "Copy.Dat").message,
              "Cannot write \"Copy.Dat\": No space left on device");
    EXPECT_FALSE(fs::exists(path("Copy.Dat")));
    faults_ = {{disk::Call::Read, "AutoSort"}};
    EXPECT_EQ(files_->fileCopy("AutoSort", "Copy.Dat").message,
              "Cannot read \"AutoSort\": Input/output error");
}

TEST_F(FaultTest, TheSeamIsToldOfTheFileNotItsTemporary) {
    ASSERT_TRUE(files_->replaceLine("Titlekem", " 0"));
    EXPECT_EQ(asked_, (std::set<std::string>{"Titlekem"}));
}

} // namespace
