#include "platform/disk/CopyGuard.h"

#include "platform/disk/PosixIo.h"
#include "platform/disk/Replacement.h"
#include "platform/disk/Seam.h"

#include <cerrno>
#include <cstdint>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::disk {

namespace {

// One rule for both locks: held, nothing to hold, or unknown.
void judge(CopyGuard& guard, const FileLock& lock, bool nothingToHold) {
    const int error = lock.error();
    if (lock.held() || nothingToHold) return;
    if (error == EWOULDBLOCK || error == kReplacedMeanwhile) {
        guard.verdict = CopyGuard::Verdict::Held;
        return;
    }
    guard.verdict = CopyGuard::Verdict::Untold;
    guard.untoldBecause = error;
}

constexpr std::size_t kChunk = 64 * 1024;

CopyOutcome copyFrom(const Descriptor& in, const std::string& target, const std::function<int()>& stillSound) {
    using Failed = CopyOutcome::Failed;
    // The copy takes the source's mode, so the source must say what it is.
    struct stat from {}, existing {};
    if (::fstat(in.get(), &from) != 0) return {Failed::SourceRead, errno};
    if (::stat(target.c_str(), &existing) == 0 && sameFile(existing, from)) return {Failed::SameFile, 0};
    // Kept until the copy stands: no program starting meanwhile may take the
    // old file for its own.
    const CopyGuard guard = guardCopyTarget(target);
    if (guard.verdict == CopyGuard::Verdict::Held) return {Failed::Held, 0};
    if (guard.verdict == CopyGuard::Verdict::Untold) return {Failed::HoldUntold, guard.untoldBecause};
    // Written whole beside the target and renamed over it: a disk that fills
    // up leaves the old copy as it was, and what a killed copy left beside
    // it is cleared away by the next one.
    Replacement out(target, from.st_mode & 07777);
    if (out.error()) return {Failed::TargetMade, out.error()};
    std::string chunk(kChunk, '\0');
    for (std::int64_t at = 0;;) {
        const ssize_t got = readAt(in.get(), chunk.data(), chunk.size(), at);
        if (got < 0) return {Failed::SourceRead, errno};
        if (got == 0) break;
        if (int error = out.write(std::string_view(chunk).substr(0, static_cast<std::size_t>(got)), at); error != 0)
            return {Failed::TargetWritten, error};
        at += got;
    }
    if (stillSound)
        if (int error = stillSound(); error != 0) return {Failed::SourceChanged, error};
    // Where nothing stood, the copy goes in only while the name is free. No
    // running program put a file there (the guard holds the folder's lock),
    // but whatever did is not replaced.
    const int error = guard.nothingStood ? out.commitIfFree() : out.commit();
    if (error == EEXIST && guard.nothingStood) return {Failed::Appeared, error};
    if (error != 0) return {Failed::TargetWritten, error};
    return {};
}

} // namespace

CopyGuard guardCopyTarget(const std::string& target) {
    CopyGuard guard;
    guard.folder = FileLock(folderOf(target));
    judge(guard, guard.folder, guard.folder.error() == ENOENT);
    if (guard.verdict != CopyGuard::Verdict::Free) return guard;
    struct stat standing {};
    guard.nothingStood = ::lstat(target.c_str(), &standing) != 0 && errno == ENOENT;
    if (guard.nothingStood) return guard;
    guard.file = FileLock(target);
    judge(guard, guard.file, guard.file.error() == ENOENT || guard.file.error() == kNotRegularFile);
    return guard;
}

CopyOutcome guardedCopy(const std::string& source, const std::string& target) {
    using Failed = CopyOutcome::Failed;
    if (int error = seamSays(Call::Read, source); error != 0) return {Failed::SourceRead, error};
    const Descriptor in(openRegular(source, O_RDONLY));
    if (!in.open()) return {Failed::SourceOpen, errno};
    return copyFrom(in, target, {});
}

CopyOutcome guardedCopy(Descriptor source, const std::string& sourcePath, const std::string& target,
                        const std::function<int()>& stillSound) {
    using Failed = CopyOutcome::Failed;
    if (int error = seamSays(Call::Read, sourcePath); error != 0) return {Failed::SourceRead, error};
    if (!source.open()) return {Failed::SourceOpen, EBADF};
    return copyFrom(source, target, stillSound);
}

} // namespace platform::disk
