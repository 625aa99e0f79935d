#include "platform/files/Drives.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

// The account's name as the system knows it: the environment's USER can say
// anything, "..", and the folder built from it would lie outside /media.
std::string userName() {
    if (const passwd* pw = ::getpwuid(::geteuid())) return pw->pw_name;
    return {};
}

std::vector<fs::path> accountMediaBases() {
    const std::string user = userName();
    if (user.empty()) return {};
    return {fs::path("/media") / user, fs::path("/run/media") / user};
}

} // namespace

bool isMountPoint(const fs::path& folder) {
    // lstat: a link to a mounted folder elsewhere is still no medium here,
    // and its target's device says nothing about this folder.
    struct stat self {};
    struct stat parent {};
    if (::lstat(folder.c_str(), &self) != 0 || !S_ISDIR(self.st_mode)) return false;
    if (::stat(folder.parent_path().c_str(), &parent) != 0) return false;
    return self.st_dev != parent.st_dev;
}

Drives::Drives() : Drives(accountMediaBases(), isMountPoint) {}

Drives::Drives(std::vector<fs::path> mediaBases, MountCheck mounted)
    : mediaBases_(std::move(mediaBases)), mounted_(std::move(mounted)) {}

// Asked anew each time: a stick may have come or gone since the last look.
std::vector<std::string> Drives::mountedMedia() const {
    std::vector<std::string> out;
    for (const fs::path& base : mediaBases_) {
        std::error_code ec;
        std::vector<std::string> here;
        for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_directory(ec) && mounted_(it->path())) here.push_back(it->path().string());
        std::sort(here.begin(), here.end());
        out.insert(out.end(), here.begin(), here.end());
    }
    return out;
}

std::optional<std::string> Drives::root(char letter) const {
    if (letter == 'a' || letter == 'b') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter != 'A' && letter != 'B') return std::nullopt;
    std::optional<std::string> folder;
    if (auto it = overrides_.find(letter); it != overrides_.end()) {
        folder = it->second;
    } else if (const char* named = std::getenv(letter == 'A' ? "REELKEEP_DRIVE_A" : "REELKEEP_DRIVE_B");
               named && *named) {
        folder = named;
    } else {
        const auto media = mountedMedia();
        const std::size_t which = letter == 'A' ? 0 : 1;
        if (which < media.size()) folder = media[which];
    }
    std::error_code ec;
    if (!folder || !fs::is_directory(*folder, ec)) return std::nullopt;
    return folder;
}

} // namespace platform
