#pragma once
// The rename that never replaces a file: how a new file takes a name where
// nothing may stand, on every file system a catalogue or a drive lives on.

#include <string>

namespace platform::disk {

// What to do where the file system keeps neither the rename that refuses to
// replace nor links (FAT and exFAT through FUSE). Refuse: the rename fails
// as the link did. ClaimFirst: the name is claimed by an exclusive create
// and the new file renamed over that placeholder; only for a writer that
// holds the folder's lock, so that no program of ours renames a file over
// the placeholder meanwhile.
enum class Unkept { Refuse, ClaimFirst };

// Renames `from` to `to` unless a file stands there: 0, or EEXIST with the
// file at `to` untouched, or the errno of the step that failed, `from`
// then still standing. The system decides it in one step, so two writers
// never take the same name. Runs inside the caller's Call::Rename; each way
// tried passes the seam on its own.
int renameNoReplace(const std::string& from, const std::string& to, Unkept unkept);

} // namespace platform::disk
