#pragma once
// The windows around the main window, as designed: the opener, the features
// window, the quick-start window and the copy window. Each is built once on
// first use and lives until the program ends.

#include "platform/forms/WindowDef.h"

namespace ui {

const forms::WindowDef& frmOpenerDef();
const forms::WindowDef& frmInfoDef();
const forms::WindowDef& frmQuickStartDef();
const forms::WindowDef& frmCopyDef();

// Names of the pictures the windows carry, for the view that draws them.
namespace picture {
inline constexpr const char* Sunset = "sunset";          // the opener's landscape with name and edition
inline constexpr const char* StartButton = "start";      // START in yellow on a red bevelled face
inline constexpr const char* ExitButton = "exit";        // EXIT in yellow on a red bevelled face
inline constexpr const char* OkButton = "ok";            // OK in yellow on an orange face
inline constexpr const char* Notebook = "notebook";      // a ruled notebook page
inline constexpr const char* Reel = "reel";              // a film reel
inline constexpr const char* Features = "features";      // the bulleted list of features
inline constexpr const char* Bulb = "bulb";              // a light bulb
inline constexpr const char* QuickStart = "quickstart";  // the quick-start text
} // namespace picture

} // namespace ui
