/*
 * Sorts failed FileStatus values by the program's own error codes and builds the file table's
 * failure messages, each quoting the name and ending in the system's words for the errno or the
 * program's own reason.
 */
#include "platform/files/FileStatus.h"

#include "platform/disk/OwnErrors.h"
#include "platform/disk/PosixIo.h"

namespace platform {

bool refusedAsReadOnly(const FileStatus& status) { return !status && status.osError == disk::kCatalogueReadOnly; }

// A success never counts, whatever its osError; any of these three codes means the held file is no
// longer the catalogue.
bool heldFileGone(const FileStatus& status) {
    return !status && (status.osError == disk::kReplacedMeanwhile || status.osError == disk::kGoneFromFolder ||
                       status.osError == disk::kChangedOutside);
}

namespace filewords {

std::string quotedName(const std::string& name) { return "\"" + name + "\""; }

// For example, verb "Cannot open", name FILMS and ENOENT give Cannot open "FILMS": followed by
// errorText's words, with osError set to ENOENT.
FileStatus osFailure(const char* verb, const std::string& name, int error) {
    return FileStatus::failure(std::string(verb) + " " + quotedName(name) + ": " + disk::errorText(error), error);
}

FileStatus lookFailure(const std::string& name, int error) { return osFailure("Cannot look at", name, error); }

std::string putBackBeforeStarting(const std::string& name) {
    return "A start without it begins a new, empty catalogue: put it back in the catalogue folder as " +
           quotedName(name) + " before you start the program again.";
}

FileStatus ownFailure(const char* verb, const std::string& name, const char* why, int error) {
    return FileStatus::failure(std::string(verb) + " " + quotedName(name) + ": " + why, error);
}

} // namespace filewords

} // namespace platform
