#pragma once
// The copy of a file over another (the copy onto a drive), and the guard it
// keeps to: a catalogue that a running program holds is never replaced, or
// that program would go on saving into a file no name leads to.

#include "platform/disk/FileLock.h"
#include "platform/disk/PosixIo.h"

#include <functional>
#include <string>

namespace platform::disk {

// The locks of the target's folder, which a running program holds for its
// whole life, and of the target itself (through a link, of the file it
// leads to), tried and, where taken, kept until the copy stands, so that no
// program starting meanwhile takes the old file for its own.
struct CopyGuard {
    // Free: the copy may go on. Held: a program holds the target or its
    // folder (or the target's name was given to another file while it was
    // locked: another writer at work there). Untold: a lock could not be
    // tried, so that is unknown; `untoldBecause` is the errno why.
    enum class Verdict { Free, Held, Untold };
    Verdict verdict = Verdict::Free;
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

// How a copy ended: the step that failed, and the errno of the call that
// failed in it (0 where the step is a judgement, not a call).
struct CopyOutcome {
    enum class Failed {
        Nothing,       // the copy stands at the target
        SourceRead,    // the source could not be read, nor say what it is
        SourceOpen,    // the source could not be opened
        SourceChanged, // the source was no longer what the copy was to send
        SameFile,      // the target is the source itself; it stays whole
        Held,          // a running program holds the target (CopyGuard)
        HoldUntold,    // whether one does could not be told
        TargetMade,    // no new file could be made beside the target
        TargetWritten, // the new file could not be written, flushed or put in place
        Appeared,      // a file came to stand where none stood (EEXIST)
    };
    Failed failed = Failed::Nothing;
    int error = 0;
};

// Copies every byte of `source` over `target`, through a Replacement that
// takes the source's mode: a copy cut short leaves the old target as it
// was and nothing beside it. It goes on only where the guard finds the
// target free, holds the guard's locks until the copy stands, and where
// nothing stood at the target goes in only while the name is still free.
CopyOutcome guardedCopy(const std::string& source, const std::string& target);
// As above, from `source` open already (`sourcePath` names it). Once every
// byte is read, before the copy goes in, `stillSound` is asked: anything
// but 0 fails the copy (SourceChanged, that error), nothing replaced.
CopyOutcome guardedCopy(Descriptor source, const std::string& sourcePath, const std::string& target,
                        const std::function<int()>& stillSound);

} // namespace platform::disk
