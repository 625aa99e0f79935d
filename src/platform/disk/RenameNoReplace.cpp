#include "platform/disk/RenameNoReplace.h"

#include "platform/disk/PosixIo.h"
#include "platform/disk/Seam.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::disk {

namespace {

// Where a file system keeps no rename that refuses to replace (FAT and
// exFAT through FUSE answer EINVAL), and no links either.
bool renameIfFreeUnkept(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }
bool linkUnkept(int error) { return error == EPERM || error == EOPNOTSUPP || error == ENOSYS; }

// Whether `to` still leads to the placeholder, empty as it was made: 0, or
// EEXIST where another file stands under the name now or another program
// opened the name as a file of its own and wrote into the placeholder, or
// the errno of the look.
int stillClaimed(const std::string& to, const struct stat& placeholder) {
    struct stat named {};
    if (::lstat(to.c_str(), &named) != 0) return errno;
    return sameFile(named, placeholder) && named.st_size == 0 ? 0 : EEXIST;
}

// The placeholder goes again, but only while the name leads to it: a file
// put there since is another's.
void giveUp(const std::string& to, const struct stat& placeholder) {
    (void)throughSeam(Call::Remove, to, [&] {
        if (const int error = stillClaimed(to, placeholder); error != 0) return error;
        return ::unlink(to.c_str()) == 0 ? 0 : errno;
    });
}

// A look that the name is free and a plain rename after it would replace a
// file made between the two. An exclusive create is decided by the file
// system in one step: it claims the name, or fails on a file that came
// first (EEXIST), which stays. The new file then goes over that placeholder
// of our own, but only while the name still leads to it: a file another
// program renamed over it meanwhile stays too. What no look can see is a
// program whose rename, or whose open of the placeholder and write into
// it, is under way as ours happens: on exFAT through FUSE, where each call
// takes a millisecond or more, that one's file is still replaced.
int renameOverClaim(const std::string& from, const std::string& to) {
    Descriptor claim;
    int error = throughSeam(Call::Claim, to, [&] {
        claim = Descriptor(openRetrying(to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600));
        return claim.open() ? 0 : errno;
    });
    if (error != 0) return error;
    // One that cannot say what it is cannot be told from another's file,
    // and so is never removed.
    struct stat placeholder {};
    if (::fstat(claim.get(), &placeholder) != 0) return errno;
    // Closed before the rename: through FUSE a rename over a file still open
    // keeps it aside as a hidden file, which makes the rename slower, and so
    // longer the time in which another program's write can be under way.
    claim.reset();
    // Looked at just before the rename: what came since the claim stays.
    error = throughSeam(Call::RenameOverClaim, to, [&] {
        if (const int taken = stillClaimed(to, placeholder); taken != 0) return taken;
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    });
    if (error != 0) giveUp(to, placeholder);
    return error;
}

} // namespace

int renameNoReplace(const std::string& from, const std::string& to, Unkept unkept) {
    int error = throughSeam(Call::RenameIfFree, to, [&] {
        return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
    });
    if (!renameIfFreeUnkept(error)) return error;
    // A link under the new name fails on a file standing there just as that
    // rename would; the old name then goes.
    error = throughSeam(Call::Link, to, [&] { return ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno; });
    if (error == 0) {
        (void)::unlink(from.c_str());
        return 0;
    }
    if (!linkUnkept(error) || unkept == Unkept::Refuse) return error;
    return renameOverClaim(from, to);
}

} // namespace platform::disk
