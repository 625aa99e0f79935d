/*
 * Finds replacement files named "TARGET.PID-N.tmp" whose writing process is gone, and deletes
 * those whose target the caller wants; killedReplacementOf judges one name,
 * removeKilledReplacements walks a folder with it.
 */
#include "platform/files/Leftovers.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace platform::posix {

// Example: "cat.db.123-4.tmp" drops ".tmp", splits at the last dot to middle "123-4", and gives
// "cat.db" only if process 123 no longer exists.
std::optional<std::string> killedReplacementOf(std::string_view name) {
    constexpr std::string_view kSuffix = ".tmp";
    if (!name.ends_with(kSuffix)) return std::nullopt;
    name.remove_suffix(kSuffix.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string middle(name.substr(dot + 1));
    const std::size_t dash = middle.find('-');
    // The middle must be digits, one dash, and digits on both sides of it.
    if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size() ||
        middle.find_first_not_of("0123456789-") != std::string::npos || middle.find('-', dash + 1) != std::string::npos)
        return std::nullopt;
    const long pid = std::strtol(middle.substr(0, dash).c_str(), nullptr, 10);
    // A process of that number that is running (or that we may not signal)
    // may still be writing the file.
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) return std::nullopt;
    return std::string(name.substr(0, dot));
}

void removeKilledReplacements(const std::filesystem::path& folder,
                              const std::function<bool(const std::string& name)>& wanted) {
    // Errors are swallowed: a folder that cannot be listed yields no entries, and a failed removal
    // leaves the file.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto target = killedReplacementOf(entry.path().filename().string());
        if (target && wanted(*target)) std::filesystem::remove(entry.path(), error);
    }
}

} // namespace platform::posix
