// Copy Files as the table offers it: the held catalogue only as the
// program holds it, any file by the disk layer's guarded copy, and how the
// copy ended in words.
#include "platform/files/FileTable.h"

#include "platform/disk/CopyGuard.h"
#include "platform/disk/PosixIo.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>

namespace platform {

using namespace filewords;
using disk::errorText;

namespace {

// A source that could not be opened or read: "VERB "FROM": " and why.
FileStatus sourceFailure(const char* verb, const std::string& from, int error) {
    FileStatus failed = osFailure(verb, from, error);
    failed.onTheSource = true;
    return failed;
}

// A copy refused as a whole: "Cannot copy FROM to TO: " and why.
FileStatus copyFailure(const std::string& from, const std::string& to, const std::string& why, int error) {
    return FileStatus::failure("Cannot copy " + quotedName(from) + " to " + quotedName(to) + ": " + why, error);
}

} // namespace

FileStatus FileTable::fileCopy(const std::string& from, const std::string& to) {
    using Failed = disk::CopyOutcome::Failed;
    disk::CopyOutcome copied;
    FileStatus source;
    if (held_.holds(from)) {
        // The catalogue goes out only as the program holds it: not another
        // file put under its name, nor one written over from outside, before
        // the copy or while it is read.
        // A copy writes nothing into the catalogue: its words refuse no write.
        if (FileStatus stands = heldFileStands(from, HeldFiles::When::BeforeARead); !stands) return stands;
        // A descriptor of its own, so that the copy's end leaves the pin open.
        disk::Descriptor held;
        if (const int error = held_.duplicate(from, pathOf(from), held); error != 0)
            return sourceFailure("Cannot open", from, error);
        copied = disk::guardedCopy(std::move(held), pathOf(from), pathOf(to), [&] {
            source = heldFileStands(from, HeldFiles::When::BeforeARead);
            return source ? 0 : source.osError;
        });
    } else {
        copied = disk::guardedCopy(pathOf(from), pathOf(to));
    }
    switch (copied.failed) {
    case Failed::Nothing: break;
    case Failed::SourceRead: return sourceFailure("Cannot read", from, copied.error);
    case Failed::SourceOpen: return sourceFailure("Cannot open", from, copied.error);
    case Failed::SourceChanged: return source;
    case Failed::SameFile: return copyFailure(from, to, "they are the same file", EINVAL);
    case Failed::Held: return copyFailure(from, to, "another copy of the program has it open", EWOULDBLOCK);
    case Failed::HoldUntold:
        return FileStatus::failure("Cannot tell whether another copy of the program has " + quotedName(to) +
                                       " open: " + errorText(copied.error),
                                   disk::kHoldUntold);
    case Failed::TargetMade:
        if (copied.error == disk::kCatalogueReadOnly) return writeFailure(to, copied.error);
        return osFailure("Cannot open", to, copied.error);
    case Failed::TargetWritten: return osFailure("Cannot write", to, copied.error);
    case Failed::Appeared:
        return copyFailure(from, to, errorText(disk::kAppearedMeanwhile), disk::kAppearedMeanwhile);
    }
    return FileStatus::success();
}

} // namespace platform
