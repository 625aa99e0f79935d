#include "platform/disk/FileLock.h"

#include "platform/disk/PosixIo.h"
#include "platform/disk/Seam.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::disk {

namespace {

// What stands at `path`, as the lock's links rule reads it: 0, or the errno.
int lookAt(const std::string& path, FileLock::Links links, struct stat& found) {
    const int looked = links == FileLock::Links::Follow ? ::stat(path.c_str(), &found) : ::lstat(path.c_str(), &found);
    if (looked != 0) return errno;
    if (links == FileLock::Links::Refuse && S_ISLNK(found.st_mode)) return ELOOP;
    if (!S_ISREG(found.st_mode) && !S_ISDIR(found.st_mode)) return kNotRegularFile;
    return 0;
}

} // namespace

FileLock::FileLock(const std::string& path, Links links) {
    // A device is never opened: opening one can act on it (a tape rewinds).
    struct stat named {};
    if ((error_ = lookAt(path, links, named)) != 0) return;
    int fd = -1;
    error_ = throughSeam(Call::Open, path, [&] {
        fd = openRetrying(path, O_RDONLY | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0));
        return fd < 0 ? errno : 0;
    });
    if (error_ != 0) return;
    // A file put under the name between the look and the open was never
    // looked at (it may be a pipe or a device): it is not locked.
    if (::fstat(fd, &file_) != 0) error_ = errno;
    else if (!sameFile(named, file_)) error_ = kReplacedMeanwhile;
    else error_ = throughSeam(Call::TryLock, path, [fd] { return flockRetrying(fd, LOCK_EX | LOCK_NB); });
    // The name may have been given to another file between the open and the
    // lock: this lock would guard a file the name no longer leads to.
    if (error_ == 0 && (lookAt(path, links, named) != 0 || !sameFile(named, file_))) error_ = kReplacedMeanwhile;
    if (error_ != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

FileLock::~FileLock() { release(); }

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), error_(other.error_), file_(other.file_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        error_ = other.error_;
        file_ = other.file_;
    }
    return *this;
}

void FileLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

} // namespace platform::disk
