#include "platform/disk/FileLock.h"

#include "platform/disk/PosixIo.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::disk {

FileLock::FileLock(const std::string& path, Links links) {
    const int fd = openRetrying(path, O_RDONLY | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0));
    if (fd < 0) {
        error_ = errno;
        return;
    }
    if (::fstat(fd, &file_) != 0) error_ = errno;
    else if (!S_ISREG(file_.st_mode) && !S_ISDIR(file_.st_mode)) error_ = kNotRegularFile;
    else error_ = throughSeam(Call::Lock, path, [fd] { return flockRetrying(fd, LOCK_EX | LOCK_NB); });
    // The name may have been given to another file between the open and the
    // lock: this lock would guard a file the name no longer leads to.
    struct stat named {};
    if (error_ == 0 && ((links == Links::Follow ? ::stat(path.c_str(), &named) : ::lstat(path.c_str(), &named)) != 0 ||
                        !sameFile(named, file_)))
        error_ = ESTALE;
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

bool FileLock::isOn(int fd) const {
    struct stat open {};
    return held() && ::fstat(fd, &open) == 0 && sameFile(open, file_);
}

void FileLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

} // namespace platform::disk
