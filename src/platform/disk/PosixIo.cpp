#include "platform/disk/PosixIo.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform::disk {

std::int64_t sizeOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? static_cast<std::int64_t>(st.st_size) : -1;
}

std::string errorText(int error) {
    if (error >= kFirstOwnError && error < kEndOfOwnErrors) return kOwnErrorWords[error - kFirstOwnError].words;
    return std::strerror(error);
}

namespace {
int failWith(int error) {
    errno = error;
    return -1;
}
} // namespace

int notRegularError(mode_t mode) { return S_ISDIR(mode) ? EISDIR : kNotRegularFile; }

int openRegular(const std::string& path, int flags) {
    // Looked at before it is opened, as a lock's file is: opening a pipe
    // acts on it even where it does not wait (a writer blocked in its open
    // goes on, into a pipe nobody reads), and so may opening a device.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        if (errno != ENOENT || (flags & O_CREAT) == 0) return -1;
    } else if (!S_ISREG(named.st_mode)) {
        return failWith(notRegularError(named.st_mode));
    }
    // One put under the name since the look is refused all the same: without
    // O_NONBLOCK, opening a pipe waits for a writer (or a reader) that never
    // comes.
    int fd = openRetrying(path, flags | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        struct stat st {};
        if (error == ENXIO && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return failWith(notRegularError(st.st_mode));
        return failWith(error);
    }
    struct stat st {};
    int error = 0;
    if (::fstat(fd, &st) != 0) error = errno;
    else if (!S_ISREG(st.st_mode)) error = notRegularError(st.st_mode);
    else if ((flags & O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) error = errno;
    if (error != 0) {
        ::close(fd);
        return failWith(error);
    }
    return fd;
}

int openRetrying(const std::string& path, int flags, mode_t mode) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Reads up to size bytes at offset; returns the count read (short at the end
// of the file) or -1 with errno set.
ssize_t readAt(int fd, char* data, std::size_t size, std::int64_t offset) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::pread(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

// Writes all of data at offset (offset < 0: at the descriptor's position).
// Returns 0, or the errno of the failure.
int writeAll(int fd, std::string_view data, std::int64_t offset) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = offset < 0
                        ? ::write(fd, data.data() + done, data.size() - done)
                        : ::pwrite(fd, data.data() + done, data.size() - done,
                                   offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int appendAll(int fd, std::string_view data, Appended& appended) {
    std::size_t done = 0;
    while (done < data.size()) {
        struct iovec part {const_cast<char*>(data.data() + done), data.size() - done};
        // RWF_APPEND puts this one write at the end, as O_APPEND would, and
        // leaves the descriptor's flags alone: the edits through it still
        // go where pwrite puts them. At -1 the file offset moves on to the
        // write's end, which says where the bytes went.
        const ssize_t n = ::pwritev2(fd, &part, 1, -1, RWF_APPEND);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        const off_t end = ::lseek(fd, 0, SEEK_CUR);
        if (end < 0) return errno;
        const std::int64_t at = static_cast<std::int64_t>(end) - n;
        if (appended.began < 0) appended.began = at;
        else if (at != appended.ended) appended.unbroken = false;
        appended.ended = end;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int syncData(int fd) {
    int result;
    do {
        result = ::fdatasync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

bool flushKeepsWriteTime(int fd) {
    struct statfs fs {};
    return ::fstatfs(fd, &fs) == 0 && flushKeepsWriteTimeOn(static_cast<unsigned long>(fs.f_type));
}

bool flushKeepsWriteTimeOn(unsigned long fsType) {
    // The magic numbers of <linux/magic.h>.
    static constexpr unsigned long kKeepTime[] = {
        0xEF53,     // ext2, ext3, ext4
        0x01021994, // tmpfs
        0x58465342, // xfs
        0x9123683E, // btrfs
        0xF2F52010, // f2fs
        0x794C7630, // overlay
        0x858458F6, // ramfs
    };
    return std::find(std::begin(kKeepTime), std::end(kKeepTime), fsType) != std::end(kKeepTime);
}

int flockRetrying(int fd, int operation) {
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

std::string folderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

void Descriptor::reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

WriteStamp writeStampOf(const struct stat& st) {
    return {static_cast<std::int64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec), st.st_mtim.tv_nsec};
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sameFile(sa, sb);
}

} // namespace platform::disk
