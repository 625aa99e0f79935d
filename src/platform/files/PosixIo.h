#pragma once
// Descriptor-level reads and writes that retry on EINTR and report the
// failure's errno, shared by the numbered files and the sort engine.

#include <cstdint>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace platform::posix {

// open(2) with O_CLOEXEC, created files readable and writable by all (less
// the umask); -1 with errno set on failure.
int openRetrying(const std::string& path, int flags);
// Size of the open file, -1 on failure.
std::int64_t sizeOf(int fd);
// Reads up to size bytes at offset; the count read (short at the end of the
// file) or -1 with errno set.
ssize_t readAt(int fd, char* data, std::size_t size, std::int64_t offset);
// Writes all of data at offset (offset < 0: at the descriptor's position).
// 0, or the errno of the failure (ENOSPC when the disk takes no more).
int writeAll(int fd, std::string_view data, std::int64_t offset);

} // namespace platform::posix
