#include "platform/files/HeldFiles.h"

#include "platform/disk/Seam.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

using namespace filewords;

namespace {

// Why the held file is no longer written, and how to go on.
FileStatus heldFileFailure(const std::string& name, int error) {
    const bool replaced = error == disk::kReplacedMeanwhile;
    return FileStatus::failure("The catalogue file " + quoted(name) +
                                   (replaced ? " was replaced or moved" : " was changed from outside") +
                                   " since the program opened it, so nothing is written into it.\r\n"
                                   "Start the program again to work on " +
                                   (replaced ? "the file that stands there now" : "it as it is now") +
                                   ". Until then the catalogue is open read-only.",
                               error);
}

} // namespace

bool HeldFiles::holdsAs(const std::string& name, const struct stat& file) const {
    const auto held = held_.find(name);
    return held != held_.end() && disk::sameFile(held->second.file, file);
}

int HeldFiles::pin(const std::string& name) const {
    const auto held = held_.find(name);
    return held == held_.end() ? -1 : held->second.pin.get();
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
    HeldFile held{opened, std::move(lock), disk::Descriptor(::fcntl(fd, F_DUPFD_CLOEXEC, 0)), std::nullopt};
    if (struct stat now {}; ::fstat(held.pin.get(), &now) == 0) held.left = disk::writeStampOf(now);
    held_.insert_or_assign(name, std::move(held));
    return lockError == 0 ? FileStatus::success() : osFailure("Cannot lock", name, lockError);
}

FileStatus HeldFiles::nameLeads(const std::string& name, const std::string& path,
                                const std::vector<struct stat>& openUnderName) {
    const auto held = held_.find(name);
    if (held == held_.end()) return FileStatus::success();
    const struct stat& file = held->second.file;
    struct stat named {};
    const int error =
        disk::throughSeam(disk::Call::Look, path, [&] { return ::stat(path.c_str(), &named) == 0 ? 0 : errno; });
    // Nothing there is a file moved away; a look that fails says nothing of
    // the file, and the next one may answer.
    if (error != 0 && error != ENOENT && error != ENOTDIR) return lookFailure(name, error);
    bool stands = error == 0 && disk::sameFile(named, file);
    for (const struct stat& open : openUnderName) stands = stands && disk::sameFile(open, file);
    if (stands) return FileStatus::success();
    turnReadOnly_("its file was replaced or moved since the program opened it");
    return heldFileFailure(name, disk::kReplacedMeanwhile);
}

// A file written in place from outside (a copy, a restore, an editor) keeps
// its name and identity, but not the length and time of last change that
// the program's own last write left: any write moves the time on, unless it
// lands within the same tick of the file system's clock. The time of a
// change of attributes is not asked: a chmod or a backup's marks move it.
FileStatus HeldFiles::unchanged(const std::string& name, const std::string& path) {
    const auto held = held_.find(name);
    if (held == held_.end()) return FileStatus::success();
    HeldFile& file = held->second;
    struct stat now {};
    const int error =
        disk::throughSeam(disk::Call::Look, path, [&] { return ::fstat(file.pin.get(), &now) == 0 ? 0 : errno; });
    if (error != 0) return lookFailure(name, error);
    const disk::WriteStamp stamp = disk::writeStampOf(now);
    if (!file.left) file.left = stamp;
    if (*file.left == stamp) return FileStatus::success();
    return turnedChanged(name);
}

FileStatus HeldFiles::turnedChanged(const std::string& name) {
    turnReadOnly_("its file was changed from outside since the program opened it");
    return heldFileFailure(name, disk::kChangedOutside);
}

std::optional<disk::WriteStamp> HeldFiles::noteOwnWrite(const std::string& name) {
    const auto held = held_.find(name);
    if (held == held_.end()) return std::nullopt;
    struct stat now {};
    held->second.left =
        ::fstat(held->second.pin.get(), &now) == 0 ? std::optional(disk::writeStampOf(now)) : std::nullopt;
    return held->second.left;
}

} // namespace platform
