// The copy over another file in the disk layer, as the copy onto a drive
// makes it: the guard's locks stand until the copy does.
#include "platform/disk/CopyGuard.h"
#include "platform/disk/PosixIo.h"
#include "platform/disk/Seam.h"
#include "platform/files/FileTable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace disk = platform::disk;

// A catalogue, "the source", and a drive folder beside it to copy it to.
struct CopyToDrive {
    CopyToDrive() {
        folder.write("Movkem.Dat", "the source");
        std::filesystem::create_directory(folder.path() / "drive");
    }
    // The copy onto the drive, each disk call told to `seam` first.
    disk::CopyOutcome copyUnder(disk::Seam seam) const {
        const disk::SeamScope scope(std::move(seam));
        return disk::guardedCopy(folder.path("Movkem.Dat"), target);
    }

    unittest::TempFolder folder{"reelkeep-copy-"};
    const std::string target = folder.path("drive/Movkem.Dat");
};

// A program starting on the drive while the copy is being renamed into
// place finds the drive's folder held and, where a catalogue stood there,
// that file too: it cannot take the old file for its own and go on saving
// into it once the copy has replaced it.
TEST(GuardedCopy, AProgramStartingOnTheDriveAsTheCopyGoesInFindsItHeld) {
    for (const bool targetStood : {false, true}) {
        SCOPED_TRACE(targetStood ? "a catalogue stood at the target" : "an empty drive");
        const CopyToDrive drive;
        const unittest::TempFolder& folder = drive.folder;
        if (targetStood) folder.write("drive/Movkem.Dat", "the old copy");
        std::optional<int> folderLock, fileLock;
        const disk::CopyOutcome copied = drive.copyUnder([&](disk::Call call, const std::string& at) {
            if (call == disk::Call::Rename && at == drive.target) {
                platform::FileTable starting(folder.path("drive"));
                folderLock = starting.lockExclusive(".").osError;
                if (targetStood) fileLock = starting.lockExclusive("Movkem.Dat").osError;
            }
            return 0;
        });
        EXPECT_EQ(copied.failed, disk::CopyOutcome::Failed::Nothing);
        EXPECT_EQ(folder.read("drive/Movkem.Dat"), "the source");
        EXPECT_EQ(folderLock, EWOULDBLOCK);
        EXPECT_EQ(fileLock, targetStood ? std::optional<int>(EWOULDBLOCK) : std::nullopt);
    }
}

// FAT and exFAT through FUSE keep neither the rename that refuses to replace
// (EINVAL) nor links (EPERM): a first copy onto such a stick claims the name
// by an exclusive create and is renamed over that placeholder of its own. A
// file another program puts at the name meanwhile stays whole and the copy
// says so: one made before the claim (an empty one too, which its program
// goes on writing), one written into the placeholder (an open without
// O_EXCL finds it) and one renamed over it. A rename that fails
// gives the name up again, unless it leads to another's file by then.
TEST(GuardedCopy, AFirstCopyLandsWhereTheDriveCanNeitherRenameIfFreeNorLink) {
    using Failed = disk::CopyOutcome::Failed;
    const auto write = [](const CopyToDrive& drive) { drive.folder.write("drive/Movkem.Dat", "came meanwhile"); };
    const auto renameOver = [](const CopyToDrive& drive) {
        drive.folder.write("drive/Other.Dat", "came meanwhile");
        std::filesystem::rename(drive.folder.path("drive/Other.Dat"), drive.target);
    };
    const auto nothing = [](const CopyToDrive&) {};
    // Another program that makes the name empty and goes on writing into
    // what it opened once the copy is over.
    disk::Descriptor theirs;
    const auto makeEmpty = [&](const CopyToDrive& drive) {
        theirs = disk::Descriptor(::open(drive.target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        ASSERT_TRUE(theirs.open());
    };
    const auto writeTheirs = [&] {
        if (!theirs.open()) return;
        const std::string bytes = "came meanwhile";
        EXPECT_EQ(::write(theirs.get(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        theirs.reset();
    };
    // Told of `when`, another program does `act`, and that call then fails
    // with `fails` (0: it runs). The copy ends as `failed`, `error`, and the
    // drive holds `standing` at the target and nothing else.
    struct Case {
        const char* what;
        disk::Call when;
        std::function<void(const CopyToDrive&)> act;
        int fails;
        Failed failed;
        int error;
        std::optional<std::string> standing;
    };
    const std::vector<Case> cases = {
        {"the name stays free", disk::Call::Claim, nothing, 0, Failed::Nothing, 0, "the source"},
        {"a file made before the claim", disk::Call::Claim, write, 0, Failed::Appeared, EEXIST, "came meanwhile"},
        {"a file made empty before the claim, written after the copy", disk::Call::Claim, makeEmpty, 0,
         Failed::Appeared, EEXIST, "came meanwhile"},
        {"a file written into the placeholder", disk::Call::RenameOverClaim, write, 0, Failed::Appeared, EEXIST,
         "came meanwhile"},
        {"a file renamed over the placeholder", disk::Call::RenameOverClaim, renameOver, 0, Failed::Appeared,
         EEXIST, "came meanwhile"},
        {"the rename fails", disk::Call::RenameOverClaim, nothing, EIO, Failed::TargetWritten, EIO, std::nullopt},
        {"the rename fails, a file renamed over the placeholder", disk::Call::RenameOverClaim, renameOver, EIO,
         Failed::TargetWritten, EIO, "came meanwhile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CopyToDrive drive;
        const disk::CopyOutcome copied = drive.copyUnder([&](disk::Call call, const std::string& at) {
            if (at != drive.target) return 0;
            if (call == disk::Call::RenameIfFree) return EINVAL;
            if (call == disk::Call::Link) return EPERM;
            if (call != c.when) return 0;
            c.act(drive);
            return c.fails;
        });
        writeTheirs();
        EXPECT_EQ(copied.failed, c.failed);
        EXPECT_EQ(copied.error, c.error);
        EXPECT_EQ(drive.folder.exists("drive/Movkem.Dat"), c.standing.has_value());
        if (c.standing) {
            EXPECT_EQ(drive.folder.read("drive/Movkem.Dat"), *c.standing);
        }
        const auto left = std::distance(std::filesystem::directory_iterator(drive.folder.path() / "drive"),
                                        std::filesystem::directory_iterator());
        EXPECT_EQ(left, c.standing ? 1 : 0) << "a temporary file or the placeholder was left";
    }
}

} // namespace
