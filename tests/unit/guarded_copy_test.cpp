// The copy over another file in the disk layer, as the copy onto a drive
// makes it: the guard's locks stand until the copy does.
#include "platform/disk/CopyGuard.h"
#include "platform/disk/Seam.h"
#include "platform/files/FileTable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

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
// (EINVAL) nor links (EPERM): a first copy onto such a stick goes in by a
// plain rename under the drive folder's lock while the name is still free,
// and a file that came there meanwhile is not replaced.
TEST(GuardedCopy, AFirstCopyLandsWhereTheDriveCanNeitherRenameIfFreeNorLink) {
    for (const bool fileCame : {false, true}) {
        SCOPED_TRACE(fileCame ? "a file came to the name meanwhile" : "the name stays free");
        const CopyToDrive drive;
        const unittest::TempFolder& folder = drive.folder;
        const disk::CopyOutcome copied = drive.copyUnder([&](disk::Call call, const std::string& at) {
            if (at != drive.target) return 0;
            if (call == disk::Call::RenameIfFree) return EINVAL;
            if (call != disk::Call::Link) return 0;
            if (fileCame) folder.write("drive/Movkem.Dat", "came meanwhile");
            return EPERM;
        });
        EXPECT_EQ(copied.failed, fileCame ? disk::CopyOutcome::Failed::Appeared : disk::CopyOutcome::Failed::Nothing);
        EXPECT_EQ(folder.read("drive/Movkem.Dat"), fileCame ? "came meanwhile" : "the source");
        const auto left = std::distance(std::filesystem::directory_iterator(folder.path() / "drive"),
                                        std::filesystem::directory_iterator());
        EXPECT_EQ(left, 1) << "nothing but the one file stays on the drive";
    }
}

} // namespace
