// The quick-start window: a short how-to, a continue button and the check
// box that switches the window off.
#include "ui/ControlRow.h"
#include "ui/SmallWindows.h"

#include <vector>

namespace ui {

const forms::WindowDef& frmQuickStartDef() {
    using K = forms::ControlKind;
    using forms::Alignment;
    // Rows are converted to control definitions only once, and before def is initialised, because
    // def's controls member is initialised from the converted vector.
    static const ControlRow rows[] = {
        {"lblQuick1", K::Label, "Quick Start ", {1440, 360, 2895, 375}, 0, "Arial", 18, true, forms::kRed,
         forms::kDefaultColor, Alignment::Center},
        {"cmdContinue", K::CommandButton, "continue", {2640, 4800, 975, 375}, 1},
        {"Check1", K::CheckBox, "Check here not to see this screen anymore.", {240, 5400, 4095, 375}, 2, "Arial", 9,
         true},
        {"Image1", K::Image, "", {4440, 120, 750, 1110}, -1, {}, 8.25, false, {}, {}, {}, picture::Bulb},
        {"Image2", K::Image, "", {240, 1200, 6225, 3120}, -1, {}, 8.25, false, {}, {}, {}, picture::QuickStart},
    };
    // Function-local statics mean the rows, the converted controls and the definition are each
    // built on first call only. Every later call returns a reference to the same definition.
    static const std::vector<forms::ControlDef> controls = toDefs(rows);
    // Members not named in the designated initialiser keep their defaults.
    static const forms::WindowDef def{
        .name = "frmQuickStart",
        .caption = "Reelkeep Ver 4.0 Quick Start",
        .width = 6765,
        .height = 5835,
        .backColor = forms::kCaptionTextColor,
        .font = forms::Font{"MS Sans Serif", 8.25, false},
        .controls = controls,
    };
    return def;
}

} // namespace ui
