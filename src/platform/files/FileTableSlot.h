#pragma once
// What the numbered files' sources share: a number's slot and the failures
// every kind of numbered file meets. For the table's own sources only.

#include "platform/disk/Seam.h"
#include "platform/files/FileTable.h"

#include <cerrno>
#include <cstdint>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace filetable {

enum class Mode { Random, Input };

// What the disk seam fails a read of `path` with: 0 to go on. A read's own
// failure is a count of -1, so the seam is asked before it.
inline int seamReadError(const std::string& path) { return disk::seamSays(disk::Call::Read, path); }

inline FileStatus notOpen(int number) {
    return FileStatus::failure("File number " + std::to_string(number) + " is not open", EBADF);
}

inline FileStatus checkFreeNumber(int number, bool open, const std::string& name) {
    if (number < 1 || number > FileTable::kMaxNumber)
        return filewords::ownFailure("Cannot open", name,
                          ("Bad file number " + std::to_string(number)).c_str(), EBADF);
    if (open) return filewords::ownFailure("Cannot open", name, "File already open", EBUSY);
    return FileStatus::success();
}

} // namespace filetable

struct FileTable::Slot {
    filetable::Mode mode = filetable::Mode::Random;
    int fd = -1;
    std::string name;
    struct stat opened {}; // the file the descriptor is open on
    int recordLength = 0;
    // A random file that is only read: why every put fails.
    FileStatus refusal;
    std::int64_t inputPos = 0; // next byte of an input file
    bool lastGetShort = false; // the last get ran past the end of the file

    ~Slot() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace platform
