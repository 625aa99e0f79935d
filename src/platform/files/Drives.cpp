#include "platform/files/Drives.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include <pwd.h>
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

// Mounted removable media, in name order.
std::vector<std::string> removableMedia() {
    std::vector<std::string> out;
    const std::string user = userName();
    if (user.empty()) return out;
    for (const fs::path& base : {fs::path("/media") / user, fs::path("/run/media") / user}) {
        std::error_code ec;
        std::vector<std::string> here;
        for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_directory(ec)) here.push_back(it->path().string());
        std::sort(here.begin(), here.end());
        out.insert(out.end(), here.begin(), here.end());
    }
    return out;
}

} // namespace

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
        const auto media = removableMedia();
        const std::size_t which = letter == 'A' ? 0 : 1;
        if (which < media.size()) folder = media[which];
    }
    std::error_code ec;
    if (!folder || !fs::is_directory(*folder, ec)) return std::nullopt;
    return folder;
}

} // namespace platform
