#pragma once
// The temporary files a Replacement writes a file under ("NAME.PID-N.tmp"),
// told apart from the files of the catalogue, so that what a killed program
// left half written can be cleared away.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::posix {

// For "NAME.PID-N.tmp" whose process PID is gone: NAME, the file it was to
// replace. Otherwise (another name, or a program still running) nothing.
std::optional<std::string> killedReplacementOf(std::string_view name);

// Removes from `folder` every such leftover whose NAME `wanted` accepts.
void removeKilledReplacements(const std::filesystem::path& folder,
                              const std::function<bool(const std::string& name)>& wanted);

} // namespace platform::posix
