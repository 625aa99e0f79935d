#pragma once
// The opener, the features window and the quick-start window, and the flag
// files "Fo" (features window on/off) and "Fo1" (quick-start window on/off).
//
// The chain relies on the window rules of the forms model: showing or
// hiding a window that is not loaded runs its load to its end first, so the
// main window opens behind the features and quick-start windows, and their
// buttons only bring the next window to the front.

#include "app/MainForm.h"

namespace shell {

// Adds the three windows to the application and wires their procedures.
void addStartupWindows(app::MainForm& main);

// The Start button and what it leads to, as the flag files say.
void cmdStart_Click(app::MainForm& main);

} // namespace shell
