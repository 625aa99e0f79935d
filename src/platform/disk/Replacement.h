#pragma once
// How the program writes a file other than the records: a new file written
// beside the old one under a temporary name, flushed and renamed over it,
// the folder flushed. Everything the write keeps to is here: the new file's
// mode and group, the temporary name's form, the lock its writer holds, the
// sweep of what killed writers left, and the order of the flushes.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace platform::disk {

// The temporary name of a file `name` (".NAME.reelkeep-XXXXXX.tmp", XXXXXX
// being `unique`, six letters or digits): hidden, so that no list shows it,
// and of a form only this program makes, so that no file of a person's is
// taken for one.
std::string temporaryName(std::string_view name, std::string_view unique);
// For a name of exactly that form, the NAME it stands for; otherwise none.
std::optional<std::string> temporaryFor(std::string_view temporary);

// The first time in this run that it is asked for `key` in `folder`: removes
// every temporary file there whose NAME `wanted` accepts and that nobody
// holds locked, so what was left by a program killed before its rename. A
// file whose writer is alive is locked and stays, whatever its process id
// (ids repeat in containers and mean nothing on another machine). Later
// calls for the same key do nothing: a folder of many files is read once.
void sweepOnce(const std::filesystem::path& folder, const std::string& key,
               const std::function<bool(const std::string& name)>& wanted);
// The first time in this run: removes every unlocked temporary file of any
// name in `folder`, so that a leftover of a name never written again goes
// too. A folder swept so is not read again for one name's leftovers.
void sweepFolderOnce(const std::filesystem::path& folder);

// A new file written beside `path` and renamed over it only once it is whole
// and on the disk, so that a reader, a killed program or a power cut finds
// the old file or the new one, never part of either. A replacement that is
// not committed is removed again.
//
// No link is followed: a symbolic link at `path` is itself replaced by the
// rename and whatever it points to is neither written nor created.
class Replacement {
public:
    // Creates the new file; error() tells why it could not be. A `path` that
    // names a folder, a pipe or a device is never replaced, nor a file we may
    // not write (EACCES, as a write in place is refused) unless `mode` is
    // given: a copy replaces the one before it, whatever mode that one took
    // from its source. The new file takes `mode` when given, else the old
    // file's permission bits and, where the system allows, its owner and
    // group; a file made new the usual mode.
    // What a killed writer left beside `path` is swept first, unless
    // `leftovers` says to leave it (a trial that must change nothing).
    enum class Leftovers { Sweep, Leave };
    explicit Replacement(std::string path, std::optional<mode_t> mode = std::nullopt,
                         Leftovers leftovers = Leftovers::Sweep);
    // A new file to be committed with commitAsNew, under a name of its own:
    // it replaces nothing, so whatever stands at `path` is asked nothing,
    // neither whether we may write it nor its mode, owner or group, and the
    // new file takes the usual mode. Leftovers are swept as for any other.
    static Replacement newFile(std::string path);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    int error() const { return error_; }
    // Writes all of data at offset of the new file: 0, or the errno.
    int write(std::string_view data, std::int64_t offset);
    // Flushes the new file and renames it over `path`: 0, or the errno of
    // the step that failed, the old file then standing as it was. Once the
    // rename has happened the file is written; the folder is flushed after
    // it, and a folder that cannot be flushed does not undo that.
    int commit();
    // As commit, but only while no file stands at `path` (nothing stood there
    // when the replacement began): EEXIST, the new file gone, when one has
    // come there since. For a writer that holds the lock of `path`'s folder
    // (a copy onto a drive): where the file system can neither rename
    // without replacing nor link (FAT through FUSE), the name is claimed
    // first by an exclusive create and the new file renamed over that
    // placeholder, which goes again should the rename fail.
    int commitIfFree();
    // As commit, but the new file (made by newFile) never replaces one: it
    // takes the first of nameFor(1), nameFor(2), ... (paths in the folder of
    // `path`) under which no file stands, whoever else is making one at the
    // same moment, and `took` says which. EEXIST once none of the first
    // kMaxNames is free.
    static constexpr int kMaxNames = 1000;
    int commitAsNew(const std::function<std::string(int)>& nameFor, std::string& took);

private:
    // Whether the file at `path` is the one this replaces, or a namesake
    // that a file of a name of its own has no business with.
    enum class Namesake { Replaced, Ignored };
    Replacement(std::string path, std::optional<mode_t> mode, Leftovers leftovers, Namesake namesake);
    int create(std::optional<mode_t> mode, Leftovers leftovers, Namesake namesake);
    int createLocked(const std::string& folder, mode_t initial);
    int commitBy(const std::string& name, const std::function<int()>& rename);
    int settle(int error);
    void discard();

    std::string path_, temp_;
    int fd_ = -1;
    int error_ = 0;
};

// Whether `folder` takes a new file: one of these temporary files is made
// beside `name`, a byte written to it, and removed again, `name` itself
// untouched. 0, or the errno of the failure.
int probeNewFile(const std::string& folder, const std::string& name);

} // namespace platform::disk
