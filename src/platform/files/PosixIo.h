#pragma once
// Descriptor-level reads and writes that retry on EINTR and report the
// failure's errno, shared by the numbered files and the sort engine.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace platform::posix {

// Not one of the system's errno values: the path names a pipe, a device or
// a socket, which the program never reads as one of its files.
inline constexpr int kNotRegularFile = 1 << 20;
// strerror, with a text of its own for kNotRegularFile.
std::string errorText(int error);

// open(2) with O_CLOEXEC, created files readable and writable by all (less
// the umask); -1 with errno set on failure.
int openRetrying(const std::string& path, int flags);
// openRetrying for a regular file only: a directory fails with EISDIR and
// anything else with kNotRegularFile, without waiting on a pipe's other end.
int openRegular(const std::string& path, int flags);
// Size of the open file, -1 on failure.
std::int64_t sizeOf(int fd);
// Reads up to size bytes at offset; the count read (short at the end of the
// file) or -1 with errno set.
ssize_t readAt(int fd, char* data, std::size_t size, std::int64_t offset);
// Writes all of data at offset (offset < 0: at the descriptor's position).
// 0, or the errno of the failure (ENOSPC when the disk takes no more).
int writeAll(int fd, std::string_view data, std::int64_t offset);
// fdatasync: 0, or the errno of the failure.
int syncData(int fd);

// The system calls of a Replacement that a test can make fail, as a full
// disk or a failing device would, at the call itself.
enum class Call { Write, Sync, Rename, SyncFolder };
// Returns the errno the call is to fail with, or 0 to let it run.
using CallFault = std::function<int(Call, const std::string& path)>;
// Installs `fault` for every Replacement of the process (none: no fault).
void setCallFault(CallFault fault);

// A new file written beside `path` and renamed over it only once it is whole
// and on the disk, so that a reader, a killed program or a power cut finds
// the old file or the new one, never part of either. A replacement that is
// not committed is removed again. This is the one way the program writes a
// file other than the records: settings, flags, colours, counts, indexes.
//
// No link is followed: a symbolic link at `path` is itself replaced by the
// rename and whatever it points to is neither written nor created.
class Replacement {
public:
    // Creates the new file; error() tells why it could not be. A `path` that
    // names a folder, a pipe or a device is never replaced. Leftovers of this
    // name from a program killed before its rename are removed first.
    explicit Replacement(std::string path);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    int fd() const { return fd_; }
    int error() const { return error_; }
    // Writes all of data at offset of the new file: 0, or the errno.
    int write(std::string_view data, std::int64_t offset);
    // Flushes the new file, renames it over `path` and flushes the folder:
    // 0, or the errno of the step that failed. Up to the rename the old file
    // then stands; a folder that cannot be flushed leaves the new one.
    int commit();

private:
    std::string path_, temp_;
    int fd_ = -1;
    int error_ = 0;
};

} // namespace platform::posix
