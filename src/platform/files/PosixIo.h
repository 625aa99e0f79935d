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
// Why a path of this mode is no file of the program's: EISDIR for a folder,
// kNotRegularFile for anything else.
int notRegularError(mode_t mode);

// open(2) with O_CLOEXEC, a created file taking `mode` less the umask
// (readable and writable by all unless told); -1 with errno set on failure.
int openRetrying(const std::string& path, int flags, mode_t mode = 0666);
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

// The calls through which the program writes a file (the temporary file's
// creation, its writes, its flush, the rename and the folder's flush, and a
// record's write and flush): each runs through one seam, in place of the
// call itself, so that a test can see which calls ran in which order and
// make one fail as a full disk or a failing device would.
enum class Call { Open, Write, Sync, Rename, SyncFolder };
// Runs the call: 0, or its errno.
using RunCall = std::function<int()>;
// Given each call, the file it is for and the means to run it, returns what
// the call is to return: run()'s result, or an errno of its own.
using CallSeam = std::function<int(Call, const std::string& path, const RunCall& run)>;
// Installs `seam` for the whole process (none: every call just runs).
void setCallSeam(CallSeam seam);
// Runs `run` through the seam installed: 0, or the errno.
int throughSeam(Call call, const std::string& path, const RunCall& run);

} // namespace platform::posix
