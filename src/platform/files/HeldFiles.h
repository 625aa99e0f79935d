#pragma once
// The one file the program works on under its name (the catalogue), held
// for the whole run: which file it is, a descriptor that pins it, its lock
// where the file system keeps locks, and the length and time of last change
// that the program's own last write left on it. Every look that decides
// whether the program may still write it is here, with the words that tell
// the person when it may not.

#include "platform/disk/FileLock.h"
#include "platform/disk/PosixIo.h"
#include "platform/files/FileStatus.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace platform {

class HeldFiles {
public:
    // Called with words that follow "because" when a held file was found
    // replaced, moved or changed: the catalogue turns read-only.
    using TurnReadOnly = std::function<void(std::string why)>;
    explicit HeldFiles(TurnReadOnly turnReadOnly) : turnReadOnly_(std::move(turnReadOnly)) {}

    bool holds(const std::string& name) const { return held_.contains(name); }
    // Whether `file` is the file held under `name`.
    bool holdsAs(const std::string& name, const struct stat& file) const;
    // Holds `opened`, open as `fd`, under `name` at `path` (see
    // FileTable::holdOpenFile).
    FileStatus hold(const std::string& name, const std::string& path, int fd, const struct stat& opened);
    // A descriptor of the file held under `name`, -1 where none is held.
    int pin(const std::string& name) const;

    // Success while `path` leads to the file held under `name` and each of
    // `openUnderName` (the files open under that name) is that file, or
    // while nothing is held under it.
    FileStatus nameLeads(const std::string& name, const std::string& path,
                         const std::vector<struct stat>& openUnderName);
    // Success while nothing but the program wrote the held file.
    FileStatus unchanged(const std::string& name, const std::string& path);
    // After the program wrote the held file (or tried to): what it left,
    // none where nothing is held under `name` or it could not be looked at.
    std::optional<disk::WriteStamp> noteOwnWrite(const std::string& name);
    // The held file was changed from outside: the catalogue turns read-only.
    FileStatus turnedChanged(const std::string& name);

private:
    struct HeldFile {
        struct stat file {};
        disk::FileLock lock;
        disk::Descriptor pin;
        // What the program's own last write left on the file; none where it
        // could not be looked at, and then the next look takes what it finds.
        std::optional<disk::WriteStamp> left;
    };
    TurnReadOnly turnReadOnly_;
    std::map<std::string, HeldFile> held_;
};

} // namespace platform
