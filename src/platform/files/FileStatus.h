#pragma once
// How a call on a numbered file ends: success, or a failure whose message
// the caller can show, with the errno behind it.

#include <string>

namespace platform {

struct [[nodiscard]] FileStatus {
    bool ok = true;
    std::string message; // for the user, when !ok
    // The errno behind a failure (ENOENT for a missing file, EINVAL for a
    // bad record number, ...), so that a caller can tell the kinds apart;
    // 0 when there is none (success, or input past the end of a file).
    int osError = 0;
    // A put whose bytes are in the file but whose flush failed: the record
    // is there, only the disk has not confirmed that it is kept.
    bool written = false;
    // A put that failed once its bytes were in the file the program holds
    // (a look after the write found the file replaced, changed or not to be
    // looked at): the record went in, but that file may not keep it as the
    // catalogue. A flush that failed (written) sets it too.
    bool inFile = false;
    // A copy that failed on its source (it could not be opened or read):
    // nothing at the target was touched, and no other disk would mend it.
    bool onTheSource = false;
    explicit operator bool() const { return ok; }
    static FileStatus success() { return {}; }
    static FileStatus failure(std::string m) { return {false, std::move(m)}; }
    static FileStatus failure(std::string m, int osError) { return {false, std::move(m), osError}; }
};

// Whether a write refused in a read-only catalogue's folder is behind `status`.
bool refusedAsReadOnly(const FileStatus& status);
// Whether `status` refused a read or a write because the catalogue file was
// replaced, moved away, deleted or changed from outside: the file could be
// read, but is no longer the one the program works on.
bool heldFileGone(const FileStatus& status);

// The words of the numbered files' failures, shared by the table and the
// file it holds.
namespace filewords {
std::string quotedName(const std::string& name);
// "VERB "NAME": " and the system's words for `error`.
FileStatus osFailure(const char* verb, const std::string& name, int error);
// A look at a file that failed: it says nothing of the file itself.
FileStatus lookFailure(const std::string& name, int error);
// What to do about a catalogue file `name` gone from its folder: a start
// without it makes a new, empty one in its place.
std::string putBackBeforeStarting(const std::string& name);
// "VERB "NAME": " and the program's own words `why`.
FileStatus ownFailure(const char* verb, const std::string& name, const char* why, int error);
} // namespace filewords

} // namespace platform
