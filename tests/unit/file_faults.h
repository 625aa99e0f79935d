#pragma once
// Reads and writes of chosen files fail, through the disk layer's seam, as
// a failing device (EIO) or a full disk (ENOSPC) would, while a rule is set.

#include "platform/disk/Seam.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace unittest {

// Whether a call on the file `name` (without its folder) fails.
using FaultRule = std::function<bool(platform::disk::Call, const std::string& name)>;

class FileFaults {
public:
    // Replaces the rule before; none clears it.
    void set(FaultRule rule) {
        scope_.reset();
        if (!rule) return;
        scope_.emplace([rule = std::move(rule)](platform::disk::Call call, const std::string& path) {
            if (!rule(call, std::filesystem::path(path).filename().string())) return 0;
            return call == platform::disk::Call::Read ? EIO : ENOSPC;
        });
    }
    void clear() { scope_.reset(); }

private:
    std::optional<platform::disk::SeamScope> scope_;
};

} // namespace unittest
