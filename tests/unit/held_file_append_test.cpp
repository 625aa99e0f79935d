// A new record goes in at the end the held catalogue file really has as it
// is written, not at the end the look before it vouched for: another
// program that appends or cuts the file in the moment between that look
// and the write loses nothing, no hole of zeros or blank slot is left ahead
// of the record, and the put says what was found.
#include "platform/disk/Seam.h"
#include "platform/files/FileTable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;
using platform::disk::Call;

namespace {

constexpr int kLen = 8;
const std::string kOurs = "Alien   Heat    ";
const std::string kTheirs = "Rebecca ";
const std::string kFilm = "Covenant";

const std::string kChangedBeforeTheWrite =
    "The catalogue file \"Movkem.Dat\" was changed from outside since the program opened it, so nothing is written "
    "into it.\r\nStart the program again to work on it as it is now. Until then the catalogue is open read-only.";
const std::string kChangedAsItWentInAtTheEnd =
    "The record went in at the end of the catalogue file \"Movkem.Dat\", but the file was changed from outside as it "
    "went in, so it may not hold the record now. Nothing the other program wrote was written over.\r\nStart the "
    "program again to work on it as it is now. Until then the catalogue is open read-only.";

const std::string kOwnBytesLeft =
    "What this write put in could not all be taken back: blank record slots or part of the record may remain at the "
    "end of the catalogue file \"Movkem.Dat\".";
const std::string kReadOnlyUntilStarted = "Until the program is started again the catalogue is open read-only.";

class HeldFileAppend : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // The catalogue as at first, opened and held by a new run.
    void fresh() {
        files_.reset();
        folder_.write("Movkem.Dat", kOurs);
        files_ = std::make_unique<FileTable>(folder_.path().string());
        ASSERT_TRUE(files_->openRandom(1, "Movkem.Dat", kLen));
        ASSERT_TRUE(files_->holdOpenFile(1));
    }
    std::string catalogue() const { return folder_.path("Movkem.Dat"); }
    // Another program appends a record the way a program does: at the end.
    void appendTheirs() const {
        const int fd = ::open(catalogue().c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::write(fd, kTheirs.data(), kTheirs.size()), static_cast<ssize_t>(kTheirs.size()));
        ::close(fd);
    }
    void cutToNothing() const { fs::resize_file(catalogue(), 0); }
    // Puts `record`, `outside` landing right after the look at the held
    // file that the write builds on, and before the write.
    FileStatus putAfterTheLook(std::int64_t record, const std::function<void()>& outside) {
        int looks = 0;
        const disk::SeamScope seam([](Call, const std::string&) { return 0; },
                                   [&](Call call, const std::string& path) {
                                       // The put looks at the name, then at
                                       // the file itself.
                                       if (path == catalogue() && call == Call::Look && ++looks == 2) outside();
                                   });
        const FileStatus put = files_->put(1, record, kFilm);
        EXPECT_GE(looks, 2) << "the put looked at the file";
        return put;
    }

    unittest::TempFolder folder_{"reelkeep-append-"};
    std::unique_ptr<FileTable> files_;
};

} // namespace

// A film at the end (record 3) goes in after whatever the file ends with
// then, and is told: the file may not hold it where the catalogue expects
// it. A film past blank slots (record 5) goes in only behind its blanks at
// the end the look vouched for: blanks that landed elsewhere are taken
// back and the film is not written. Either way the run turns read-only.
TEST_F(HeldFileAppend, AnAppendOrACutBetweenTheLookAndTheWriteIsToldAndLosesNothing) {
    const std::string blanks(2 * kLen, ' ');
    struct Case {
        const char* what;
        std::int64_t record;
        bool append; // else a cut to nothing
        std::string leaves;
        std::string told;
    };
    const Case cases[] = {
        {"an append, a film at the end", 3, true, kOurs + kTheirs + kFilm, kChangedAsItWentInAtTheEnd},
        {"an append, a film past blank slots", 5, true, kOurs + kTheirs, kChangedBeforeTheWrite},
        {"a cut to nothing, a film at the end", 3, false, kFilm, kChangedAsItWentInAtTheEnd},
        {"a cut to nothing, a film past blank slots", 5, false, "", kChangedBeforeTheWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        const FileStatus put = putAfterTheLook(c.record, [&] { c.append ? appendTheirs() : cutToNothing(); });
        EXPECT_EQ(put.message, c.told);
        EXPECT_EQ(put.inFile, c.leaves.find(kFilm) != std::string::npos);
        EXPECT_EQ(folder_.read("Movkem.Dat"), c.leaves);
        EXPECT_TRUE(files_->readOnly());
    }
}

// A film whose write fails part-way (a full disk) takes back only its own
// bytes, from where its append began: a record another program appended
// just before stays whole, and is never taken for the program's own, so
// that no later film goes over it.
TEST_F(HeldFileAppend, AWriteCutShortTakesBackOnlyItsOwnBytes) {
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limited = old;
    limited.rlim_cur = kOurs.size() + kTheirs.size() + kLen / 2;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const FileStatus put = putAfterTheLook(3, [&] {
        appendTheirs();
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    });
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(put.message, "Cannot write \"Movkem.Dat\": File too large\r\n" + kChangedBeforeTheWrite);
    EXPECT_EQ(folder_.read("Movkem.Dat"), kOurs + kTheirs);
    EXPECT_TRUE(files_->readOnly());
}

// Bytes of the program's own that must go again (a write that failed, or
// blank slots that landed elsewhere) go only while the file still ends
// where they end, and only where nothing of another's came between them:
// a record another program appended after them, or between two of them,
// stays whole.
TEST_F(HeldFileAppend, OwnBytesGoAgainOnlyWhereNothingOfAnothersFollows) {
    constexpr std::int64_t kChunk = 64 * 1024; // what one write of blank slots holds at most
    const std::string ioError = "Cannot write \"Movkem.Dat\": Input/output error\r\n";
    struct Case {
        const char* what;
        std::int64_t record;
        int failingWrite;  // which of the put's writes fails (0: none)
        int appendedAfter; // after which of them another program appends
        std::string leaves;
        std::string told;
    };
    const Case cases[] = {
        {"the film's write fails, a record appended after the blank slots", 5, 2, 2,
         kOurs + std::string(2 * kLen, ' ') + kTheirs, ioError + kOwnBytesLeft + "\r\n" + kChangedBeforeTheWrite},
        {"a record appended between two writes of blank slots", (static_cast<std::int64_t>(kOurs.size()) + kChunk + kLen) / kLen + 1, 0, 1,
         kOurs + std::string(kChunk, ' ') + kTheirs + std::string(kLen, ' '), kChangedBeforeTheWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        int writes = 0;
        const disk::SeamScope seam(
            [&](Call call, const std::string& path) {
                if (path != catalogue() || call != Call::Write) return 0;
                return ++writes == c.failingWrite ? EIO : 0;
            },
            [&](Call call, const std::string& path) {
                if (path == catalogue() && call == Call::Write && writes == c.appendedAfter) appendTheirs();
            });
        const FileStatus put = files_->put(1, c.record, kFilm);
        EXPECT_EQ(put.message, c.told);
        EXPECT_EQ(folder_.read("Movkem.Dat"), c.leaves);
        EXPECT_TRUE(files_->readOnly());
    }
}

// A failed write says what of its own it left: where its bytes could not all
// be taken back (the cut back fails too, as on a failing stick or share),
// that its blank slots or part of its record may remain at the end, and the
// run turns read-only. It blames another program only where a look found
// that program's change: an append before the write keeps those words.
TEST_F(HeldFileAppend, AFailedWriteSaysWhatOfItsOwnItLeft) {
    const std::string ioError = "Cannot write \"Movkem.Dat\": Input/output error";
    const std::string tooLarge = "Cannot write \"Movkem.Dat\": File too large";
    const std::string blanks(2 * kLen, ' ');
    struct Case {
        const char* what;
        std::int64_t record;
        int failingWrite;     // which of the put's writes the disk fails (0: none)
        bool cutShort;        // the film's write cut short part-way by the size limit
        bool cutBackFails;    // the cut that takes the own bytes back fails too
        bool theirsAfterLook; // another program appends right after the look
        std::string leaves;
        std::string told;
        bool readOnly;
    };
    const Case cases[] = {
        {"the film's write fails past blank slots, its cut back works", 5, 2, false, false, false, kOurs, ioError,
         false},
        {"the film's write and its cut back fail past blank slots", 5, 2, false, true, false, kOurs + blanks,
         ioError + "\r\n" + kOwnBytesLeft + "\r\n" + kReadOnlyUntilStarted, true},
        {"the film's write cut short at the end, its cut back fails", 3, 0, true, true, false,
         kOurs + kFilm.substr(0, kLen / 2), tooLarge + "\r\n" + kOwnBytesLeft + "\r\n" + kReadOnlyUntilStarted, true},
        {"another program's append, then the film's write fails", 3, 1, false, false, true, kOurs + kTheirs,
         ioError + "\r\n" + kChangedBeforeTheWrite, true},
        {"another program's append, then the film's write cut short and its cut back fails", 3, 0, true, true, true,
         kOurs + kTheirs + kFilm.substr(0, kLen / 2),
         tooLarge + "\r\n" + kOwnBytesLeft + "\r\n" + kChangedBeforeTheWrite, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        rlimit old {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        int writes = 0;
        int looks = 0;
        FileStatus put;
        {
            const disk::SeamScope seam(
                [&](Call call, const std::string& path) {
                    if (path != catalogue()) return 0;
                    if (call == Call::Truncate && c.cutBackFails) return EIO;
                    return call == Call::Write && ++writes == c.failingWrite ? EIO : 0;
                },
                [&](Call call, const std::string& path) {
                    if (path != catalogue() || call != Call::Look || ++looks != 2) return;
                    if (c.theirsAfterLook) appendTheirs();
                    if (c.cutShort) {
                        rlimit limited = old;
                        limited.rlim_cur = fs::file_size(catalogue()) + kLen / 2;
                        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
                    }
                });
            put = files_->put(1, c.record, kFilm);
        }
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_EQ(put.message, c.told);
        EXPECT_EQ(folder_.read("Movkem.Dat"), c.leaves);
        EXPECT_EQ(files_->readOnly(), c.readOnly);
        EXPECT_FALSE(put.inFile);
    }
}

// Only the catalogue the program holds has its own bytes told apart from
// another's: a file not held whose write and cut back fail keeps the plain
// failure, and nothing turns read-only.
TEST(FileNotHeld, AFailedAppendKeepsThePlainFailure) {
    unittest::TempFolder folder{"reelkeep-append-"};
    folder.write("Other.Dat", kOurs);
    FileTable files(folder.path().string());
    ASSERT_TRUE(files.openRandom(1, "Other.Dat", kLen));
    int writes = 0;
    const disk::SeamScope seam([&](Call call, const std::string&) {
        if (call == Call::Truncate) return EIO;
        return call == Call::Write && ++writes == 2 ? EIO : 0;
    });
    const FileStatus put = files.put(1, 5, kFilm);

    EXPECT_EQ(put.message, "Cannot write \"Other.Dat\": Input/output error");
    EXPECT_FALSE(files.readOnly());
}
