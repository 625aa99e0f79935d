#pragma once
// The main window's colour scheme: four settings, each a colour file and a
// group of controls. Start-up applies the stored scheme; the Preference
// menu's colour commands change one setting at a time.

#include "app/MainForm.h"

#include <array>
#include <string>

namespace app {

enum class ColorTarget { Background, FieldBack, FieldFore, LabelFore };

struct ColorSetting {
    const char* file;
    std::string MainState::*loaded; // the text read at start-up
    forms::Color fallback;          // also what Default Colors writes
    ColorTarget target;
};

// In the order start-up and Default Colors pass over them.
extern const std::array<ColorSetting, 4> kColorSettings;

// Who applies a colour: the passes differ only around lblSave, which takes
// the label-text colour at start-up alone and keeps its background under
// Default Colors.
enum class ColorPass { Startup, Command, Default };

// Sets `color` on every member of the setting's group (the window's own
// background with the background group).
void ApplyColor(MainForm& f, ColorTarget target, forms::Color color, ColorPass pass);

} // namespace app
