#include "platform/files/PosixIo.h"
#include "platform/files/Leftovers.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::posix {

std::int64_t sizeOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? static_cast<std::int64_t>(st.st_size) : -1;
}

std::string errorText(int error) {
    return error == kNotRegularFile ? "Not a regular file" : std::strerror(error);
}

namespace {
int failWith(int error) {
    errno = error;
    return -1;
}
int modeError(mode_t mode) { return S_ISDIR(mode) ? EISDIR : kNotRegularFile; }
} // namespace

int openRegular(const std::string& path, int flags) {
    // Without O_NONBLOCK, opening a pipe waits for a writer (or a reader)
    // that never comes.
    int fd = openRetrying(path, flags | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        struct stat st {};
        if (error == ENXIO && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return failWith(modeError(st.st_mode));
        return failWith(error);
    }
    struct stat st {};
    int error = 0;
    if (::fstat(fd, &st) != 0) error = errno;
    else if (!S_ISREG(st.st_mode)) error = modeError(st.st_mode);
    else if ((flags & O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) error = errno;
    if (error != 0) {
        ::close(fd);
        return failWith(error);
    }
    return fd;
}

int openRetrying(const std::string& path, int flags) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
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

int syncData(int fd) {
    int result;
    do {
        result = ::fdatasync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

namespace {

CallFault& callFault() {
    static CallFault fault;
    return fault;
}

int injected(Call call, const std::string& path) {
    const CallFault& fault = callFault();
    return fault ? fault(call, path) : 0;
}

// New files left by a program killed before its rename ("NAME.PID-N.tmp"
// whose process is gone) are removed, so that killed sorts do not pile up.
void removeLeftovers(const std::filesystem::path& path) {
    const std::string target = path.filename().string();
    removeKilledReplacements(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."),
                             [&](const std::string& name) { return name == target; });
}

} // namespace

void setCallFault(CallFault fault) { callFault() = std::move(fault); }

Replacement::Replacement(std::string path) : path_(std::move(path)) {
    // lstat: a link is replaced, never followed, so it may point anywhere.
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        error_ = modeError(st.st_mode);
        return;
    }
    removeLeftovers(path_);
    // The process id keeps two copies of the program apart, the counter two
    // replacements in one; the name ends in neither ".Dat" nor a setting's
    // name, so no list or reader takes it for a file of the catalogue.
    static std::atomic<unsigned> counter{0};
    do {
        temp_ = path_ + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        fd_ = openRetrying(temp_, O_WRONLY | O_CREAT | O_EXCL);
    } while (fd_ < 0 && errno == EEXIST);
    if (fd_ < 0) error_ = errno;
}

Replacement::~Replacement() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temp_.c_str());
    }
}

int Replacement::write(std::string_view data, std::int64_t offset) {
    if (fd_ < 0) return error_ ? error_ : EBADF;
    if (int error = injected(Call::Write, path_); error != 0) return error;
    return writeAll(fd_, data, offset);
}

int Replacement::commit() {
    if (fd_ < 0) return error_ ? error_ : EBADF;
    int error = injected(Call::Sync, path_);
    if (error == 0) error = syncData(fd_);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (error == 0 && closed != 0) error = errno;
    if (error == 0) error = injected(Call::Rename, path_);
    if (error == 0 && ::rename(temp_.c_str(), path_.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp_.c_str());
        return error;
    }
    // The rename itself is on the disk only once the folder is.
    std::string folder = std::filesystem::path(path_).parent_path().string();
    if (folder.empty()) folder = ".";
    const int dir = openRetrying(folder, O_RDONLY | O_DIRECTORY);
    if (dir < 0) return errno;
    // Some file systems cannot flush a folder (EINVAL); the rename stands.
    error = injected(Call::SyncFolder, path_);
    if (error == 0) error = ::fsync(dir) == 0 || errno == EINVAL ? 0 : errno;
    ::close(dir);
    return error;
}

} // namespace platform::posix
