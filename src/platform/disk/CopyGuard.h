#pragma once
// Whether a copy may replace its target: a catalogue that a running program
// holds is never replaced, or that program would go on saving into a file
// no name leads to.

#include "platform/disk/FileLock.h"

#include <string>

namespace platform::disk {

// The locks of the target's folder, which a running program holds for its
// whole life, and of the target itself (through a link, of the file it
// leads to), tried and, where taken, kept until the copy stands, so that no
// program starting meanwhile takes the old file for its own.
struct CopyGuard {
    // 0: the copy may go on; EWOULDBLOCK: a program holds the target or its
    // folder (or the target's name was given to another file while it was
    // locked: another writer at work there); kHoldUntold: a lock could not
    // be tried, so that is unknown, and `untoldBecause` is the errno why.
    int verdict = 0;
    int untoldBecause = 0;
    // Nothing stood at the target: the copy must go in only while the name
    // is still free.
    bool nothingStood = false;
    FileLock folder, file;
};

// Nothing there to hold is no hindrance: a folder not there (the copy then
// fails on it), a link to nothing, a pipe or a device (which the copy then
// refuses to replace).
CopyGuard guardCopyTarget(const std::string& target);

} // namespace platform::disk
