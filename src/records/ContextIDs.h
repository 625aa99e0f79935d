#pragma once
// The help set-up of the program: names the help file beside the program at
// start-up and opens its contents from the Help menu.

#include "platform/help/HelpSystem.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace records {

inline constexpr std::string_view kHelpFileName = "Reelkeep4.HLP";

// The window that owns the help viewer: the main window, from start-up on.
extern std::int32_t HelpOwnerWindow;

// The help file's full name: the folder, a "/" unless the folder (blanks
// trimmed) already ends in one, and the file name. A blank folder names the
// file in the current folder rather than at the root.
std::string HelpFilePath(const std::string& programFolder);

// Called first by the main window's load, with that window's handle.
void InitHelpFile(platform::HelpSystem& help, std::int32_t ownerHandle,
                  const std::string& programFolder);

// The Help menu: opens the contents of the help file named at start-up.
void ShowHelp(platform::HelpSystem& help);

} // namespace records
