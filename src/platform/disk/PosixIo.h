#pragma once
// Descriptor-level reads and writes that retry on EINTR and report the
// failure's errno, shared by the numbered files and the sort engine.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

namespace platform::disk {

// Not one of the system's errno values: the path names a pipe, a device or
// a socket, which the program never reads as one of its files.
inline constexpr int kNotRegularFile = 1 << 20;
// strerror, with a text of its own for kNotRegularFile and for a write
// refused in a read-only catalogue's folder (ReadOnlyFolder.h).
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
// flock(2), retried on EINTR: 0, or the errno of the failure.
int flockRetrying(int fd, int operation);
// The folder a path lies in: its parent, "." for a bare name.
std::string folderOf(const std::string& path);
// Whether two stat results are one file on the disk.
bool sameFile(const struct stat& a, const struct stat& b);
// Whether two paths name one file on the disk (links followed); false when
// either is not there.
bool sameFile(const std::string& a, const std::string& b);

// The calls through which the program writes a file (the temporary file's
// creation, its lock, its writes, its flush, the rename and the folder's
// flush, a record's write and flush, and the sweep's removal of a leftover)
// and every lock tried without waiting (FileLock) each pass one seam first,
// so that a test can see which calls run in which order, make one fail as a
// full disk or a failing device would, or do what another process might do
// just before it.
enum class Call { Open, Lock, Write, Sync, Rename, SyncFolder, Remove };
// Runs the call: 0, or its errno.
using RunCall = std::function<int()>;
// Told of each call before it runs, with the file it is for (the file
// written; for the sweep's removal, the leftover; for a FileLock, the path
// it locks): 0 lets the call run, an errno fails it in its place, the call
// not run at all. A writer therefore never has to undo a call the seam says
// failed.
using CallSeam = std::function<int(Call, const std::string& path)>;
// Installs `seam` for the whole process (none: every call just runs).
void setCallSeam(CallSeam seam);
// Runs `run` unless the seam installed fails it: 0, or the errno.
int throughSeam(Call call, const std::string& path, const RunCall& run);

} // namespace platform::disk
