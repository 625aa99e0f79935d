#pragma once
// What another program does to a catalogue file while Reelkeep runs: writes
// it in place (cp, rsync --inplace, dd, an editor that writes in place), so
// that its name and identity stay, at least one tick of the file system's
// clock after the file last changed, as any later write lands.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace unittest {

inline struct timespec changedAt(const std::filesystem::path& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    return st.st_mtim;
}

inline bool later(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// Returns once a file changed now in `file`'s folder takes a later time of
// change than `file` has.
inline void waitForTheNextTick(const std::filesystem::path& file) {
    const struct timespec last = changedAt(file);
    const std::filesystem::path probe = file.parent_path() / ".tick";
    for (int tries = 0; tries < 10000; ++tries) {
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        EXPECT_EQ(::write(fd, "t", 1), 1);
        ::close(fd);
        const bool ticked = later(changedAt(probe), last);
        std::filesystem::remove(probe);
        if (ticked) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "the clock of " << file << " never moved on";
}

// Writes `bytes` into the file at `file` in place: at `offset`, or, with
// none, as the whole of it (the file cut to their length).
inline void writeInPlace(const std::filesystem::path& file, const std::string& bytes, std::int64_t offset = -1) {
    waitForTheNextTick(file);
    const int fd = ::open(file.c_str(), O_WRONLY | (offset < 0 ? O_TRUNC : 0) | O_CLOEXEC);
    ASSERT_GE(fd, 0) << file;
    EXPECT_EQ(::pwrite(fd, bytes.data(), bytes.size(), offset < 0 ? 0 : offset), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

// Whether `folder` lies on a local disk's file system (ext2/3/4, tmpfs, xfs,
// btrfs, overlay), where a flush never moves a file's time of last change.
// The test tells this itself: a row that rests on it must never be switched
// off by the very answer of the program it tests.
inline bool onALocalDisk(const std::filesystem::path& folder) {
    struct statfs fs {};
    if (::statfs(folder.c_str(), &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:     // ext2, ext3, ext4
    case 0x01021994: // tmpfs
    case 0x58465342: // xfs
    case 0x9123683E: // btrfs
    case 0x794C7630: // overlay
        return true;
    default: return false;
    }
}

} // namespace unittest
