#pragma once

namespace app {

// The application's title: the title of untitled message boxes and of the
// unsaved-work question, and the help viewer's.
inline constexpr const char* kAppTitle = "Reelkeep Vantor Edition";
// The title of the printed reports' messages, which the lists and views
// share for their not-sorted notices.
inline constexpr const char* kPrintTitle = "Reelkeep Vantor Edition Print Program";

} // namespace app
