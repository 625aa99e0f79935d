#pragma once
// A catalogue opened read-only writes nothing into its folder. The file table
// holds one WriteRefusal for as long as the program runs; every write into
// the folder asks it first, so the reason and its wording live here alone.

#include "platform/files/FileTable.h"

#include <string>

namespace platform {

// Not one of the system's errno values: the write was refused because the
// catalogue is open read-only, and the message already says all of it.
inline constexpr int kCatalogueReadOnly = 1 << 21;

class WriteRefusal {
public:
    // From now on every write is refused because of `why`, words that follow
    // "because" ("another copy of the program has it open"). The first
    // reason stays.
    void refuse(std::string why);
    bool active() const { return !why_.empty(); }
    const std::string& why() const { return why_; }
    // Success while writes are allowed; else a failure that says why and
    // that `what` (words that follow "so") did not happen.
    FileStatus check(const std::string& what) const;

private:
    std::string why_;
};

// Whether a write refused as read-only is behind `status`.
inline bool refusedAsReadOnly(const FileStatus& status) { return !status && status.osError == kCatalogueReadOnly; }

// Whether `path` lies in `folder` itself (not in a folder below it): the
// folder a name lies in is compared with `folder` as the same folder on the
// disk, whatever the spelling. A folder that is not there holds nothing.
bool liesIn(const std::string& folder, const std::string& path);

// Whether `folder` takes a new file: one of the write primitive's temporary
// files is made beside `name`, a byte written to it, and removed again,
// `name` itself untouched, nothing else swept. 0, or the errno of the failure.
int probeNewFile(const std::string& folder, const std::string& name);

} // namespace platform
