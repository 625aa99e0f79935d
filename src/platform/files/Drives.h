#pragma once
// The floppy drives A: and B:. Each stands for a folder: the one named by
// REELKEEP_DRIVE_A (REELKEEP_DRIVE_B), else the first (second) removable
// medium mounted under /media/USER or /run/media/USER, USER being the
// account's name. A drive with no such folder holds no disk.

#include <map>
#include <optional>
#include <string>

namespace platform {

class Drives {
public:
    // The root folder of the disk in drive 'A' or 'B'; nullopt when the
    // drive holds no disk (or is no floppy drive).
    std::optional<std::string> root(char letter) const;

    // Tests put a disk (a folder) or none into a drive, over what the
    // machine says.
    void insert(char letter, std::optional<std::string> folder) { overrides_[letter] = std::move(folder); }

private:
    std::map<char, std::optional<std::string>> overrides_;
};

} // namespace platform
