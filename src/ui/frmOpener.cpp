// The opener: the first window of a run, a sunset landscape with the
// product's name on it and two picture buttons.
#include "ui/ControlRow.h"
#include "ui/SmallWindows.h"

#include <vector>

namespace ui {

const forms::WindowDef& frmOpenerDef() {
    using K = forms::ControlKind;
    static const ControlRow rows[] = {
        {"cmdStart", K::PictureButton, "", {2760, 5640, 1455, 615}, 0, {}, 8.25, false, {}, {}, {}, picture::StartButton},
        {"cmdExit", K::PictureButton, "", {5280, 5640, 1575, 615}, 1, {}, 8.25, false, {}, {}, {}, picture::ExitButton},
    };
    static const std::vector<forms::ControlDef> controls = toDefs(rows);
    static const forms::WindowDef def{
        .name = "frmOpener",
        .caption = "Reelkeep Vantor Edition version 4.0",
        .width = 8640,
        .height = 7185,
        .helpId = 380,
        .font = forms::Font{"MS Sans Serif", 8.25, false},
        .controls = controls,
        .picture = picture::Sunset,
    };
    return def;
}

} // namespace ui
