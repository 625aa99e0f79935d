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

#include <cstdint>
#include <functional>
#include <map>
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
    // FileTable::holdOpenFile). A descriptor that cannot be duplicated, or a
    // file that cannot be looked at, fails with disk::kNotKeptOpen and the
    // system's words, nothing held: what the program's own writes leave on
    // the file would not be known.
    FileStatus hold(const std::string& name, const std::string& path, int fd, const struct stat& opened);
    // A descriptor of the file held under `name`, -1 where none is held.
    int pin(const std::string& name) const;
    // A descriptor of its own on the file held under `name` into `copy`,
    // made through the seam as an open of `path`: 0, or the errno (EBADF
    // where none is held).
    int duplicate(const std::string& name, const std::string& path, disk::Descriptor& copy) const;

    // When a look found something, for the words: before the program wrote
    // (nothing went in) or before it read (a step that shows a film, a copy,
    // the file coming back as the copy window goes: nothing was refused
    // but what was asked);
    // right after a write of its own went in, written in place (it may have
    // gone over the other's bytes) or at the file's end (nothing was written
    // over); or during the flush after it. Once the record went in, the
    // words say so.
    enum class When { BeforeTheWrite, BeforeARead, AsItWentInPlace, AsItWentInAtTheEnd, AsItWasFlushed };
    // Success while `path` leads to the file held under `name` and each of
    // `openUnderName` (the files open under that name) is that file, or
    // while nothing is held under it. Another file there fails with
    // disk::kReplacedMeanwhile, nothing there (moved away, deleted) with
    // disk::kGoneFromFolder; either turns the catalogue read-only.
    FileStatus nameLeads(const std::string& name, const std::string& path,
                         const std::vector<struct stat>& openUnderName, When when = When::BeforeTheWrite);
    // Success while nothing but the program wrote the held file: its length
    // and time of last change are what the program's own last write left.
    FileStatus unchanged(const std::string& name, const std::string& path, When when = When::BeforeTheWrite);
    // The length of the held file that the last look vouched for (the
    // program's own last write left it so); -1 where none is held.
    std::int64_t keptLength(const std::string& name) const;
    // Right after a write of the program's own into the held file, before
    // its flush: what it left is the program's own, where the file has
    // `length` (-1: a failed write cut back, whatever it left). A file of
    // another length was cut or grown from outside as the write went in
    // (`when` says where it went). Where the file cannot be looked at, what
    // the program left is not known: the catalogue turns read-only.
    FileStatus noteOwnWrite(const std::string& name, const std::string& path, std::int64_t length, When when);
    // After that write's flush. Where the file system's flush keeps the
    // time, anything else that moved it came from outside during the flush;
    // where it may move it (FUSE, a network), what the flush left is the
    // program's own, unless the length changed.
    FileStatus noteFlushed(const std::string& name, const std::string& path);
    // The held file was changed from outside: the catalogue turns read-only.
    FileStatus turnedChanged(const std::string& name, When when = When::BeforeTheWrite);

private:
    struct HeldFile {
        struct stat file {};
        disk::FileLock lock;
        disk::Descriptor pin;
        // What the program's own last write left on the file (or what it
        // held when it was taken up).
        disk::WriteStamp left;
        // Whether its file system's flush leaves the time a write left.
        bool flushKeepsTime = false;
    };
    // A look at the held file's length and time: 0, or the errno.
    static int look(const HeldFile& held, const std::string& path, disk::WriteStamp& stamp);
    FileStatus notKnownAfterTheWrite(const std::string& name, int error);
    TurnReadOnly turnReadOnly_;
    std::map<std::string, HeldFile> held_;
};

} // namespace platform
