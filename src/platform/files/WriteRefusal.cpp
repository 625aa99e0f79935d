#include "platform/files/WriteRefusal.h"

#include "platform/files/Replacement.h"

#include <filesystem>

#include <sys/stat.h>

namespace platform {

void WriteRefusal::refuse(std::string why) {
    if (why_.empty()) why_ = std::move(why);
}

FileStatus WriteRefusal::check(const std::string& what) const {
    if (why_.empty()) return FileStatus::success();
    return FileStatus::failure("The catalogue is open read-only, because " + why_ +
                                   ".\r\nNothing is written into its folder, so " + what + ".",
                               kCatalogueReadOnly);
}

bool liesIn(const std::string& folder, const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) parent = ".";
    struct stat a {}, b {};
    return ::stat(folder.c_str(), &a) == 0 && ::stat(parent.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

int probeNewFile(const std::string& folder, const std::string& name) {
    // Never committed: the destructor removes the file again. A byte goes
    // in too, so that a disk with no room left is found here as well. What
    // killed writers left stays: the trial may yet find the catalogue
    // read-only, and a read-only run removes nothing.
    posix::Replacement probe((std::filesystem::path(folder) / name).string(), std::nullopt,
                             posix::Replacement::Leftovers::Leave);
    return probe.error() ? probe.error() : probe.write(" ", 0);
}

} // namespace platform
