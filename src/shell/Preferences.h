#pragma once
// The Preference menu: the Auto Save and Auto Sort switches and the colour
// scheme's commands; and the Help menu.

#include "app/MainForm.h"

namespace shell {

void wirePreferences(app::MainForm& f);

} // namespace shell
