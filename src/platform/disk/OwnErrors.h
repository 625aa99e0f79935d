#pragma once
// The program's own failure codes. They travel where the system's errno
// values do (a FileStatus's osError, a disk call's result), so each lies far
// above any errno the system uses, and errorText gives each its words.

namespace platform::disk {

enum OwnError : int {
    // The path names a pipe, a device or a socket, which the program never
    // reads, writes or locks as one of its files.
    kNotRegularFile = 1 << 20,
    // A write refused because the folder is a read-only catalogue's
    // (ReadOnlyFolder.h).
    kCatalogueReadOnly = 1 << 21,
    // A copy did not go on because it could not tell whether a running
    // program holds its target (the lock could not be tried).
    kHoldUntold = 1 << 22,
    // By the time a lock was taken, the name it was taken through led to
    // another file than the one locked: it was replaced meanwhile.
    kReplacedMeanwhile = 1 << 23,
    // A file came to stand where nothing stood when a copy began, while the
    // copy was being written; the copy replaced nothing.
    kAppearedMeanwhile = 1 << 24,
};

} // namespace platform::disk
