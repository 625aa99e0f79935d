#pragma once
// File > Copy Files: the copy window, where a person picks a data file and
// then a floppy drive, and the copy with its replace and copy questions.
//
// The record file (file number 1) is closed while the window is up and
// opened again, once, whenever the window goes away. The window is modal
// over the main window, so no record command runs against the closed file.

#include "app/MainForm.h"
#include "platform/files/Drives.h"

#include <memory>

namespace shell {

class CopyWindow;

// Adds the copy window to the application and wires its procedures and
// File > Copy Files; they live as long as what this returns.
std::shared_ptr<CopyWindow> addCopyWindow(app::MainForm& main, platform::Drives& drives);

} // namespace shell
