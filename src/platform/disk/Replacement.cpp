#include "platform/disk/Replacement.h"

#include "platform/disk/FileLock.h"
#include "platform/disk/PosixIo.h"
#include "platform/disk/ReadOnlyFolder.h"
#include "platform/disk/RenameNoReplace.h"
#include "platform/disk/Seam.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>
#include <set>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::disk {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = ".reelkeep-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kUniqueLength = 6;
constexpr std::string_view kUniqueLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::mutex& guard() {
    static std::mutex mutex;
    return mutex;
}

// Six letters or digits no other writer is likely to draw: the process id
// is mixed into every draw, as a forked child shares its parent's state.
std::string uniquePart() {
    static std::mt19937_64 random(std::random_device{}() ^
                                  static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uint64_t draw;
    {
        std::lock_guard lock(guard());
        draw = random() ^ (static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull);
    }
    std::string unique;
    for (std::size_t i = 0; i < kUniqueLength; ++i, draw /= kUniqueLetters.size())
        unique += kUniqueLetters[draw % kUniqueLetters.size()];
    return unique;
}

// Removes `path` if it is a regular file nobody holds locked. The lock is
// held while the name goes, so a writer that creates a file and is still
// waiting for its own lock finds it gone and starts again. Only the file
// locked goes: one put under the name since it was opened is another's.
void removeIfUnlocked(const fs::path& path) {
    const FileLock lock(path.string(), FileLock::Links::Refuse);
    if (!lock.held() || !S_ISREG(lock.file().st_mode)) return;
    (void)throughSeam(Call::Remove, path.string(), [&] {
        struct stat named {};
        if (::lstat(path.c_str(), &named) != 0 || !sameFile(named, lock.file())) return 0;
        return ::unlink(path.c_str()) == 0 ? 0 : errno;
    });
}

int syncFolder(const std::string& folder) {
    const int dir = openRetrying(folder, O_RDONLY | O_DIRECTORY);
    if (dir < 0) return errno;
    // Some file systems cannot flush a folder (EINVAL): nothing to wait for.
    const int error = ::fsync(dir) == 0 || errno == EINVAL ? 0 : errno;
    ::close(dir);
    return error;
}

} // namespace

std::string temporaryName(std::string_view name, std::string_view unique) {
    return "." + std::string(name) + std::string(kMarker) + std::string(unique) + std::string(kSuffix);
}

std::optional<std::string> temporaryFor(std::string_view temporary) {
    const std::size_t tail = kMarker.size() + kUniqueLength + kSuffix.size();
    if (temporary.size() <= 1 + tail || !temporary.starts_with('.') || !temporary.ends_with(kSuffix))
        return std::nullopt;
    const std::string_view name = temporary.substr(1, temporary.size() - 1 - tail);
    const std::string_view rest = temporary.substr(1 + name.size());
    const std::string_view unique = rest.substr(kMarker.size(), kUniqueLength);
    if (!rest.starts_with(kMarker) || unique.find_first_not_of(kUniqueLetters) != std::string_view::npos)
        return std::nullopt;
    return std::string(name);
}

// The key of a sweep of every name: no file's name is empty.
const std::string kEveryName;

void sweepOnce(const fs::path& folder, const std::string& key,
               const std::function<bool(const std::string& name)>& wanted) {
    // A read-only catalogue's folder is left as it is found.
    if (folderRefusedBecause(folder.string())) return;
    static std::set<std::pair<std::string, std::string>> swept;
    {
        std::lock_guard lock(guard());
        const std::string where = folder.lexically_normal().string();
        if (swept.contains({where, kEveryName}) || !swept.emplace(where, key).second) return;
    }
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto target = temporaryFor(it->path().filename().string());
        if (target && wanted(*target)) removeIfUnlocked(it->path());
    }
}

void sweepFolderOnce(const fs::path& folder) {
    sweepOnce(folder, kEveryName, [](const std::string&) { return true; });
}

Replacement::Replacement(std::string path, std::optional<mode_t> mode, Leftovers leftovers)
    : Replacement(std::move(path), mode, leftovers, Namesake::Replaced) {}

Replacement::Replacement(std::string path, std::optional<mode_t> mode, Leftovers leftovers, Namesake namesake)
    : path_(std::move(path)) {
    error_ = create(mode, leftovers, namesake);
}

Replacement Replacement::newFile(std::string path) {
    return Replacement(std::move(path), std::nullopt, Leftovers::Sweep, Namesake::Ignored);
}

int Replacement::create(std::optional<mode_t> mode, Leftovers leftovers, Namesake namesake) {
    if (writeRefusedBecause(path_)) return kCatalogueReadOnly;
    // lstat: a link is replaced, never followed, so it may point anywhere;
    // the file made in its place is a new one. So is a file of a name of its
    // own, whatever stands under the name it is made beside.
    struct stat old {};
    const bool exists = namesake == Namesake::Replaced && ::lstat(path_.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) return notRegularError(old.st_mode);
    const bool replacing = exists && S_ISREG(old.st_mode);
    // A file its owner made read-only stays so, as it did when it was
    // written in place. Not so a copy: it carries its source's mode, so a
    // read-only source makes a read-only copy, and the next copy, agreed to
    // in its place, must still go there.
    if (replacing && !mode && ::faccessat(AT_FDCWD, path_.c_str(), W_OK, AT_EACCESS) != 0) return errno;

    const std::string folder = folderOf(path_);
    const std::string name = fs::path(path_).filename().string();
    if (leftovers == Leftovers::Sweep)
        sweepOnce(folder, name, [&](const std::string& target) { return target == name; });

    // A file made new takes the usual mode (0666 less the umask); one that
    // replaces another or has a mode of its own is private until it has it.
    const bool ownMode = replacing || mode;
    if (int error = createLocked(folder, ownMode ? 0600 : 0666); error != 0) return error;
    if (replacing && ::fchown(fd_, old.st_uid, old.st_gid) != 0) {
        // Not ours to give away: the group at least, where we belong to it.
        (void)::fchown(fd_, static_cast<uid_t>(-1), old.st_gid);
    }
    // After the owner: a change of owner clears the set-id bits. A file
    // system that keeps no modes (a FAT stick) refuses every chmod, and the
    // copy is whole all the same; the new file otherwise keeps the private
    // 0600 it was made with, never more open than asked.
    if (ownMode) (void)::fchmod(fd_, (mode ? *mode : old.st_mode) & 07777);
    return 0;
}

// The temporary file, created and locked before a byte is written; the
// lock is held until the file is renamed or removed.
int Replacement::createLocked(const std::string& folder, mode_t initial) {
    for (;;) {
        temp_ = (fs::path(folder) / temporaryName(fs::path(path_).filename().string(), uniquePart())).string();
        const int error = throughSeam(Call::Open, path_, [&] {
            fd_ = openRetrying(temp_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, initial);
            return fd_ < 0 ? errno : 0;
        });
        if (error == EEXIST) continue;
        if (error != 0) {
            fd_ = -1;
            return error;
        }
        // A file system without locks leaves the file unlocked; a sweep
        // cannot take the lock there either, so it stays all the same.
        (void)throughSeam(Call::LockTemporary, path_, [&] { return flockRetrying(fd_, LOCK_EX); });
        // A sweep that took the file between its creation and our lock has
        // removed it: start again under a new name. One that cannot be looked
        // at is ours still: it goes, or it would stay beside the old file,
        // unlocked, until some later sweep.
        struct stat st {};
        if (::fstat(fd_, &st) != 0) {
            const int error = errno;
            discard();
            return error;
        }
        if (st.st_nlink > 0) return 0;
        ::close(fd_);
        fd_ = -1;
    }
}

Replacement::~Replacement() { discard(); }

// Removed while still locked, so no sweep meets it half gone.
void Replacement::discard() {
    if (fd_ < 0) return;
    (void)throughSeam(Call::Remove, path_, [&] { return ::unlink(temp_.c_str()) == 0 ? 0 : errno; });
    ::close(fd_);
    fd_ = -1;
}

int Replacement::write(std::string_view data, std::int64_t offset) {
    if (fd_ < 0) return error_ ? error_ : EBADF;
    return throughSeam(Call::Write, path_, [&] { return writeAll(fd_, data, offset); });
}

int Replacement::commit() {
    return commitBy(path_, [&] { return ::rename(temp_.c_str(), path_.c_str()) == 0 ? 0 : errno; });
}

int Replacement::commitIfFree() {
    return commitBy(path_, [&] { return renameNoReplace(temp_, path_, Unkept::ClaimFirst); });
}

// Flushes the new file, then renames it to `name` by `rename`.
int Replacement::commitBy(const std::string& name, const std::function<int()>& rename) {
    if (fd_ < 0) return error_ ? error_ : EBADF;
    int error = throughSeam(Call::Sync, path_, [&] { return syncData(fd_); });
    if (error == 0) error = throughSeam(Call::Rename, name, rename);
    return settle(error);
}

int Replacement::commitAsNew(const std::function<std::string(int)>& nameFor, std::string& took) {
    if (fd_ < 0) return error_ ? error_ : EBADF;
    int error = throughSeam(Call::Sync, path_, [&] { return syncData(fd_); });
    if (error == 0) {
        error = EEXIST;
        for (int n = 1; error == EEXIST && n <= kMaxNames; ++n) {
            took = nameFor(n);
            error = throughSeam(Call::Rename, took, [&] { return renameNoReplace(temp_, took, Unkept::Refuse); });
        }
    }
    return settle(error);
}

// After the rename (or its failure): the new file stands and the folder is
// flushed, or the new file goes.
int Replacement::settle(int error) {
    if (error != 0) {
        discard();
        return error;
    }
    ::close(fd_);
    fd_ = -1;
    // The rename is on the disk only once the folder is; should the folder
    // not flush, the new file is still the file that stands.
    (void)throughSeam(Call::SyncFolder, path_, [&] { return syncFolder(folderOf(path_)); });
    return 0;
}

int probeNewFile(const std::string& folder, const std::string& name) {
    // Never committed: the destructor removes the file again. A byte goes
    // in too, so that a disk with no room left is found here as well. What
    // killed writers left stays: the trial may yet find the catalogue
    // read-only, and a read-only run removes nothing.
    Replacement probe((fs::path(folder) / name).string(), std::nullopt, Replacement::Leftovers::Leave);
    return probe.error() ? probe.error() : probe.write(" ", 0);
}

} // namespace platform::disk
