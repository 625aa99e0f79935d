#pragma once
// The one way the program takes a lock: an exclusive advisory lock (flock)
// on a file or a folder, tried without waiting. A running program holds its
// folder's and its record file's locks for its whole life; a copy onto a
// drive holds its target's while it writes; the sweep holds a leftover's
// while it removes it.

#include "platform/disk/OwnErrors.h"

#include <string>

#include <sys/stat.h>

namespace platform::disk {

class FileLock {
public:
    enum class Links { Follow, Refuse };
    // Asks what stands at `path` first: only a regular file or a folder is
    // opened (for reading, never waiting on a pipe's other end), and its
    // lock tried once. error() says why it is not held:
    //   EWOULDBLOCK  another open of the file holds it, in this process or
    //                another;
    //   ENOENT       nothing stands at `path` (a link to nothing as well);
    //   ELOOP        `path` is a link and links are refused;
    //   kNotRegularFile  a pipe, a device or a socket, never opened;
    //   kReplacedMeanwhile  `path` named another file by the time the lock
    //                was taken (or the file was opened) than the one locked;
    //   the system's errno otherwise (EACCES: it may not be read; ENOLCK,
    //                EINVAL or EOPNOTSUPP: the file system takes no locks;
    //                ESTALE: a network file system lost the file).
    // Only EWOULDBLOCK means another holds it, and only ENOENT that there is
    // nothing to hold; every other failure leaves that unknown.
    explicit FileLock(const std::string& path, Links links = Links::Follow);
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    int error() const { return error_; }
    // What is locked (valid while held).
    const struct stat& file() const { return file_; }
    // Drops the lock now.
    void release();

private:
    int fd_ = -1;
    int error_ = 0;
    struct stat file_ {};
};

} // namespace platform::disk
