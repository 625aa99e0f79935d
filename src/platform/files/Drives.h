#pragma once
// The floppy drives A: and B:. Each stands for a folder: the one named by
// REELKEEP_DRIVE_A (REELKEEP_DRIVE_B), else the first (second) removable
// medium mounted under /media/USER or /run/media/USER, USER being the
// account's name. A folder there counts only while something is mounted on
// it: the one left behind after a stick was pulled is part of the machine's
// own disk, and a copy meant for the stick must not land there. A drive with
// no such folder holds no disk.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Whether something is mounted on the folder: it lies on another device than
// the folder it is in. A symbolic link is never a mount, wherever it points.
bool isMountPoint(const std::filesystem::path& folder);

class Drives {
public:
    using MountCheck = std::function<bool(const std::filesystem::path&)>;

    // The media folders of the account, judged by isMountPoint.
    Drives();
    // Media looked for in the subfolders of `mediaBases`, base by base and in
    // name order within one; `mounted` says which of them hold a medium.
    Drives(std::vector<std::filesystem::path> mediaBases, MountCheck mounted);

    // The root folder of the disk in drive 'A' or 'B'; nullopt when the
    // drive holds no disk (or is no floppy drive).
    std::optional<std::string> root(char letter) const;

    // Tests put a disk (a folder) or none into a drive, over what the
    // machine says.
    void insert(char letter, std::optional<std::string> folder) { overrides_[letter] = std::move(folder); }

private:
    std::vector<std::string> mountedMedia() const;

    std::vector<std::filesystem::path> mediaBases_;
    MountCheck mounted_;
    std::map<char, std::optional<std::string>> overrides_;
};

} // namespace platform
