#include "platform/disk/CopyGuard.h"

#include "platform/disk/PosixIo.h"

#include <cerrno>

#include <sys/stat.h>

namespace platform::disk {

namespace {

// One rule for both locks: held, nothing to hold, or unknown.
void judge(CopyGuard& guard, const FileLock& lock, bool nothingToHold) {
    const int error = lock.error();
    if (lock.held() || nothingToHold) return;
    if (error == EWOULDBLOCK || error == kReplacedMeanwhile) {
        guard.verdict = EWOULDBLOCK;
        return;
    }
    guard.verdict = kHoldUntold;
    guard.untoldBecause = error;
}

} // namespace

CopyGuard guardCopyTarget(const std::string& target) {
    CopyGuard guard;
    guard.folder = FileLock(folderOf(target));
    judge(guard, guard.folder, guard.folder.error() == ENOENT);
    if (guard.verdict != 0) return guard;
    struct stat standing {};
    guard.nothingStood = ::lstat(target.c_str(), &standing) != 0 && errno == ENOENT;
    if (guard.nothingStood) return guard;
    guard.file = FileLock(target);
    judge(guard, guard.file, guard.file.error() == ENOENT || guard.file.error() == kNotRegularFile);
    return guard;
}

} // namespace platform::disk
