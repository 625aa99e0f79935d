#pragma once
// The four alphabetical views of the View Files menu ("Alpha Titles",
// "Alpha DVD Titles", "Alpha Laser Titles", "Alpha VHS Titles").

#include "app/MainForm.h"

namespace browse {

// Puts mnuByTitle_Click ... mnuByVHS_Click into f.browse, where Next and
// Back call them, and wires the four menu items.
void installAlphaViews(app::MainForm& f);

} // namespace browse
