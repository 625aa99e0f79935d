#pragma once
// The main window as designed: every control with its place, font, colours,
// caption, tab index and help topic, listed topmost first, and the menu tree.
// What start-up and the commands change at run time is theirs, not this
// definition's.

#include "platform/forms/WindowDef.h"

namespace ui {

// Built once on first use; lives until the program ends.
const forms::WindowDef& frmPage1Def();

} // namespace ui
