#include "platform/files/HeldFiles.h"

#include "platform/disk/Seam.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

using namespace filewords;

namespace {

using When = HeldFiles::When;

// What a look found of the held file: another file under its name (or one
// open under it), nothing under its name, or the file itself written from
// outside.
enum class Found { Replaced, Gone, Changed };

int codeOf(Found found) {
    switch (found) {
    case Found::Replaced: return disk::kReplacedMeanwhile;
    case Found::Gone: return disk::kGoneFromFolder;
    case Found::Changed: break;
    }
    return disk::kChangedOutside;
}

// What a look found, as the sentence about the catalogue file goes on.
const char* foundWords(Found found) {
    switch (found) {
    case Found::Replaced: return "was replaced or moved";
    case Found::Gone: return "is no longer in its folder: it was moved away or deleted";
    case Found::Changed: break;
    }
    return "was changed from outside";
}

// Why the held file is no longer written, and how to go on. Found before a
// write, nothing went in; found where nothing was written (a read, a copy,
// the file coming back), nothing is refused but what was asked; found as a
// write went in, the record is in the file the program holds, which may no
// longer be the catalogue.
std::string whatWasFound(const std::string& name, Found found, When when) {
    if (when == When::BeforeTheWrite || when == When::BeforeARead)
        return "The catalogue file " + quotedName(name) + " " + foundWords(found) + " since the program opened it" +
               (when == When::BeforeTheWrite ? ", so nothing is written into it." : ".");
    if (found != Found::Changed)
        return "The record went into the catalogue file the program opened as " + quotedName(name) +
               ", but that file was " +
               (found == Found::Replaced ? "replaced or moved as it went in, so the file that stands under that name "
                                           "now may not hold it."
                                         : "moved out of its folder or deleted as it went in.");
    const std::string wentIn = when == When::AsItWentInAtTheEnd ? "The record went in at the end of the catalogue file "
                                                                : "The record went into the catalogue file ";
    const std::string changed = wentIn + quotedName(name) + ", but the file was changed from outside as it went in, so ";
    switch (when) {
    case When::AsItWentInPlace:
        return changed + "the record may have gone over what the other program wrote there, and the file may not hold "
                         "it now.";
    case When::AsItWentInAtTheEnd:
        return changed + "it may not hold the record now. Nothing the other program wrote was written over.";
    default: return changed + "it may not hold the record now.";
    }
}

// How to go on. A file gone from its folder is still open here, and only
// here: a start without it would begin an empty catalogue.
std::string howToGoOn(const std::string& name, Found found) {
    switch (found) {
    case Found::Replaced:
        return "Start the program again to work on the file that stands there now. Until then the catalogue is open "
               "read-only.";
    case Found::Gone:
        return "The program keeps it open read-only for this run, so its films can still be viewed. " +
               putBackBeforeStarting(name);
    case Found::Changed: break;
    }
    return "Start the program again to work on it as it is now. Until then the catalogue is open read-only.";
}

FileStatus heldFileFailure(const std::string& name, Found found, When when) {
    return FileStatus::failure(whatWasFound(name, found, when) + "\r\n" + howToGoOn(name, found), codeOf(found));
}

// A look that failed once a write had gone in: the record is in the file.
FileStatus lookAfterTheWriteFailed(const std::string& name, int error, const std::string& unknown) {
    return FileStatus::failure("The record went into the catalogue file " + quotedName(name) + ", but " + unknown +
                                   " could not be told: " + lookFailure(name, error).message,
                               error);
}

} // namespace

int HeldFiles::look(const HeldFile& held, const std::string& path, disk::WriteStamp& stamp) {
    struct stat now {};
    const int error =
        disk::throughSeam(disk::Call::Look, path, [&] { return ::fstat(held.pin.get(), &now) == 0 ? 0 : errno; });
    if (error == 0) stamp = disk::writeStampOf(now);
    return error;
}

bool HeldFiles::holdsAs(const std::string& name, const struct stat& file) const {
    const auto held = held_.find(name);
    return held != held_.end() && disk::sameFile(held->second.file, file);
}

int HeldFiles::pin(const std::string& name) const {
    const auto held = held_.find(name);
    return held == held_.end() ? -1 : held->second.pin.get();
}

int HeldFiles::duplicate(const std::string& name, const std::string& path, disk::Descriptor& copy) const {
    const int pinned = pin(name);
    return disk::throughSeam(disk::Call::Open, path, [&] {
        copy = disk::Descriptor(::fcntl(pinned, F_DUPFD_CLOEXEC, 0));
        return copy.open() ? 0 : errno;
    });
}

std::int64_t HeldFiles::keptLength(const std::string& name) const {
    const auto held = held_.find(name);
    return held == held_.end() ? -1 : held->second.left.size;
}

FileStatus HeldFiles::hold(const std::string& name, const std::string& path, int fd, const struct stat& opened) {
    if (holdsAs(name, opened)) return FileStatus::success();
    disk::FileLock lock(path);
    // The name leads to another file than the one open, or to none: it was
    // replaced or moved in between, and this lock would guard a file nobody
    // here reads.
    if (lock.error() == disk::kReplacedMeanwhile || lock.error() == ENOENT ||
        (lock.held() && !disk::sameFile(lock.file(), opened)))
        return ownFailure("Cannot lock", name, "it was replaced after it was opened", disk::kReplacedMeanwhile);
    if (lock.error() == EWOULDBLOCK) return osFailure("Cannot lock", name, lock.error());
    // A lock that cannot be tried (a file system that keeps none) leaves the
    // file held all the same: writes still go only into it.
    const int lockError = lock.error();
    // A descriptor of its own, open while the program runs: the slot's may
    // be closed (the copy window closes it) and a lock may not be kept, and
    // a file no descriptor holds open gives up its inode number once it is
    // deleted, to the next file made, which would pass for the one held.
    HeldFile held{opened, std::move(lock), disk::Descriptor(), {}, false};
    int error = disk::throughSeam(disk::Call::Open, path, [&] {
        held.pin = disk::Descriptor(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
        return held.pin.open() ? 0 : errno;
    });
    if (error == 0) error = look(held, path, held.left);
    if (error != 0)
        return FileStatus::failure("Cannot keep " + quotedName(name) + " open: " + disk::errorText(error),
                                   disk::kNotKeptOpen);
    held.flushKeepsTime = disk::flushKeepsWriteTime(held.pin.get());
    held_.insert_or_assign(name, std::move(held));
    return lockError == 0 ? FileStatus::success() : osFailure("Cannot lock", name, lockError);
}

FileStatus HeldFiles::nameLeads(const std::string& name, const std::string& path,
                                const std::vector<struct stat>& openUnderName, When when) {
    const auto held = held_.find(name);
    if (held == held_.end()) return FileStatus::success();
    const struct stat& file = held->second.file;
    struct stat named {};
    const int error =
        disk::throughSeam(disk::Call::Look, path, [&] { return ::stat(path.c_str(), &named) == 0 ? 0 : errno; });
    // Nothing there is a file moved away; a look that fails says nothing of
    // the file, and the next one may answer.
    if (error != 0 && error != ENOENT && error != ENOTDIR)
        return when == When::BeforeTheWrite || when == When::BeforeARead
                   ? lookFailure(name, error)
                   : lookAfterTheWriteFailed(name, error, "whether that file still stands under its name");
    bool stands = error == 0 && disk::sameFile(named, file);
    for (const struct stat& open : openUnderName) stands = stands && disk::sameFile(open, file);
    if (stands) return FileStatus::success();
    if (error != 0) {
        turnReadOnly_("its file was moved out of its folder or deleted since the program opened it");
        return heldFileFailure(name, Found::Gone, when);
    }
    turnReadOnly_("its file was replaced or moved since the program opened it");
    return heldFileFailure(name, Found::Replaced, when);
}

// A file written in place from outside (a copy, a restore, an editor) keeps
// its name and identity, but not the length and time of last change that
// the program's own last write left: any write moves the time on, unless it
// lands within the same tick of the file system's clock. The time of a
// change of attributes is not asked: a chmod or a backup's marks move it.
FileStatus HeldFiles::unchanged(const std::string& name, const std::string& path, When when) {
    const auto held = held_.find(name);
    if (held == held_.end()) return FileStatus::success();
    disk::WriteStamp now;
    if (const int error = look(held->second, path, now); error != 0) return lookFailure(name, error);
    if (held->second.left == now) return FileStatus::success();
    return turnedChanged(name, when);
}

FileStatus HeldFiles::noteOwnWrite(const std::string& name, const std::string& path, std::int64_t length, When when) {
    const auto held = held_.find(name);
    if (held == held_.end()) return FileStatus::success();
    disk::WriteStamp now;
    if (const int error = look(held->second, path, now); error != 0) return notKnownAfterTheWrite(name, error);
    held->second.left = now;
    if (length >= 0 && now.size != length) return turnedChanged(name, when);
    return FileStatus::success();
}

FileStatus HeldFiles::noteFlushed(const std::string& name, const std::string& path) {
    const auto held = held_.find(name);
    if (held == held_.end()) return FileStatus::success();
    HeldFile& file = held->second;
    disk::WriteStamp now;
    if (const int error = look(file, path, now); error != 0)
        return file.flushKeepsTime ? FileStatus::success() : notKnownAfterTheWrite(name, error);
    if (now == file.left) return FileStatus::success();
    if (file.flushKeepsTime || now.size != file.left.size) return turnedChanged(name, When::AsItWasFlushed);
    file.left = now;
    return FileStatus::success();
}

// What the program's own write left could not be read: the next look would
// have nothing to compare with, so nothing more is written.
FileStatus HeldFiles::notKnownAfterTheWrite(const std::string& name, int error) {
    turnReadOnly_("its file could not be looked at after the program wrote it (" + disk::errorText(error) + ")");
    FileStatus unknown = lookAfterTheWriteFailed(name, error, "what the write left there");
    unknown.message += "\r\nStart the program again to go on working on it. Until then the catalogue is open read-only.";
    return unknown;
}

FileStatus HeldFiles::turnedChanged(const std::string& name, When when) {
    turnReadOnly_("its file was changed from outside since the program opened it");
    return heldFileFailure(name, Found::Changed, when);
}

} // namespace platform
