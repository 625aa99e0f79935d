// Which file systems keep a write's time of last change across the flush
// after it: on those, anything that moved the time during a Save's flush
// came from outside; on the others, the flush itself may have moved it.
#include "platform/disk/PosixIo.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

namespace {

namespace disk = platform::disk;

// By the kind statfs tells (the magic numbers of <linux/magic.h>): the
// local disks' file systems keep the time; FUSE, the network file systems,
// the FAT family in the kernel and any kind not known may move it.
TEST(FlushKeepsWriteTime, OnlyTheLocalFileSystemsKeepTheTime) {
    struct Kind {
        const char* what;
        unsigned long fsType;
        bool keeps;
    };
    const Kind kinds[] = {
        {"ext2, ext3, ext4", 0xEF53, true},  {"tmpfs", 0x01021994, true},   {"xfs", 0x58465342, true},
        {"btrfs", 0x9123683E, true},         {"f2fs", 0xF2F52010, true},    {"overlay", 0x794C7630, true},
        {"ramfs", 0x858458F6, true},         {"FUSE", 0x65735546, false},   {"NFS", 0x6969, false},
        {"CIFS", 0xFF534D42, false},         {"SMB2", 0xFE534D42, false},   {"9p", 0x01021997, false},
        {"ceph", 0x00C36400, false},         {"vfat, msdos", 0x4D44, false}, {"exfat", 0x2011BAB0, false},
        {"not known", 0x12345678, false},    {"none", 0, false},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        EXPECT_EQ(disk::flushKeepsWriteTimeOn(kind.fsType), kind.keeps);
    }
}

// Asked of a descriptor, the answer is its file system's; one that cannot
// be asked counts as moving the time.
TEST(FlushKeepsWriteTime, ADescriptorIsJudgedByItsFileSystem) {
    const disk::Descriptor memory(::memfd_create("reelkeep-flush-test", MFD_CLOEXEC)); // tmpfs
    ASSERT_TRUE(memory.open());
    EXPECT_TRUE(disk::flushKeepsWriteTime(memory.get()));
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const disk::Descriptor reader(ends[0]), writer(ends[1]);
    EXPECT_FALSE(disk::flushKeepsWriteTime(reader.get())) << "a pipe's file system";
    EXPECT_FALSE(disk::flushKeepsWriteTime(-1));
}

} // namespace
