#pragma once

namespace app {

// The application's title: the title of untitled message boxes and of the
// unsaved-work question, and the help viewer's.
inline constexpr const char* kAppTitle = "Reelkeep Vantor Edition";

} // namespace app
