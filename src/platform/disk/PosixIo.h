#pragma once
// Descriptor-level reads and writes that retry on EINTR and report the
// failure's errno, shared by the numbered files and the sort engine.

#include "platform/disk/OwnErrors.h"

#include <cstdint>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

namespace platform::disk {

// strerror, or for one of the program's own codes its words (OwnErrors.h).
std::string errorText(int error);
// Why a path of this mode is no file of the program's: EISDIR for a folder,
// kNotRegularFile for anything else.
int notRegularError(mode_t mode);

// open(2) with O_CLOEXEC, a created file taking `mode` less the umask
// (readable and writable by all unless told); -1 with errno set on failure.
int openRetrying(const std::string& path, int flags, mode_t mode = 0666);
// openRetrying for a regular file only. What stands at `path` is looked at
// first (links followed): a folder fails with EISDIR and a pipe, a device or
// a socket with kNotRegularFile, none of them opened, and a missing path
// with ENOENT unless `flags` hold O_CREAT. One put there between the look
// and the open fails alike, without waiting on a pipe's other end.
int openRegular(const std::string& path, int flags);
// Size of the open file, -1 on failure.
std::int64_t sizeOf(int fd);
// Reads up to size bytes at offset; the count read (short at the end of the
// file) or -1 with errno set.
ssize_t readAt(int fd, char* data, std::size_t size, std::int64_t offset);
// Writes all of data at offset (offset < 0: at the descriptor's position).
// 0, or the errno of the failure (ENOSPC when the disk takes no more).
int writeAll(int fd, std::string_view data, std::int64_t offset);
// Where the bytes of appendAll went: from `began` up to `ended` (both -1
// while none went in), and whether each write went on where the one before
// it ended, with nothing of another's between them.
struct Appended {
    std::int64_t began = -1;
    std::int64_t ended = -1;
    bool unbroken = true;
};
// Writes all of data at the file's end as the system finds it at the moment
// of each write (append mode), never at an offset worked out before: a file
// grown by another program meanwhile keeps what it took, and one cut takes
// the bytes at its new end. Each call goes on in `appended`, so that several
// calls tell where all of their bytes went. 0, or the errno of the failure.
int appendAll(int fd, std::string_view data, Appended& appended);
// fdatasync: 0, or the errno of the failure.
int syncData(int fd);
// Whether a flush of `fd` leaves its time of last change as the write
// before it left it: so on the local file systems (ext2/3/4, tmpfs, xfs,
// btrfs, f2fs, overlay, ramfs), where only a write moves the time. A FUSE or
// network file system may set it when the data arrives, at the flush; one
// that cannot be asked counts as such.
bool flushKeepsWriteTime(int fd);
// The same for a file system of the kind `fsType` (statfs's f_type): true
// only for the kinds named above.
bool flushKeepsWriteTimeOn(unsigned long fsType);
// flock(2), retried on EINTR: 0, or the errno of the failure.
int flockRetrying(int fd, int operation);
// The folder a path lies in: its parent, "." for a bare name.
std::string folderOf(const std::string& path);
// A descriptor owned: closed when it goes, however the work on it ends.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = other.release();
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool open() const { return fd_ >= 0; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset();

private:
    int fd_ = -1;
};

// What a file's last write left on it: its length and time of last change
// (to the nanosecond where the file system keeps them). A change of its
// owner, mode or links leaves this as it was.
struct WriteStamp {
    std::int64_t size = 0;
    std::int64_t seconds = 0;
    long nanoseconds = 0;
    bool operator==(const WriteStamp&) const = default;
};
WriteStamp writeStampOf(const struct stat& st);

// Whether two stat results are one file on the disk.
bool sameFile(const struct stat& a, const struct stat& b);
// Whether two paths name one file on the disk (links followed); false when
// either is not there.
bool sameFile(const std::string& a, const std::string& b);

} // namespace platform::disk
