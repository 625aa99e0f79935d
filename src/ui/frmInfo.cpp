// The features window: a notebook page listing what the program does, with
// the option that switches the window off and an OK picture button.
#include "ui/ControlRow.h"
#include "ui/SmallWindows.h"

#include <vector>

namespace ui {

// Returns one shared definition; the rows, controls and def statics are each constructed on the
// first call, in declaration order, and reused after that.
const forms::WindowDef& frmInfoDef() {
    using K = forms::ControlKind;
    using forms::Alignment;
    constexpr auto red = forms::kRed;
    constexpr auto black = forms::kBlack;
    constexpr auto clear = forms::kDefaultColor; // transparent labels show the page under them
    // Tab indices 0-5 go to the labels, the option and the OK button, while both images take -1.
    // Picture rows fill the font name, size, bold flag, two colours and alignment with defaults
    // only to reach the picture name at the end.
    static const ControlRow rows[] = {
        {"Label1", K::Label, "Reelkeep ", {480, 0, 8415, 855}, 0, "DynameSSK", 27.75, true, red, clear, Alignment::Center},
        {"Label4", K::Label, "Option > >", {960, 6120, 1065, 255}, 1, "Arial", 9.75, true, black, clear, Alignment::Center},
        {"option1", K::OptionButton,
         "To  eliminate viewing this s&creen click option  or press Alt \"C\"", {2040, 6120, 6255, 240}, 2,
         "Arial", 9.75, true, black, forms::kWhite},
        {"Command1", K::PictureButton, "", {3840, 6600, 1215, 495}, 3, {}, 8.25, false, {}, {}, {}, picture::OkButton},
        {"Label2", K::Label, "Vantor Edition Ver 4.0", {2040, 600, 5175, 495}, 4, "DecadeSSK", 15.75, true, red, clear,
         Alignment::Center},
        {"lblFeatures", K::Label, "Features", {3480, 960, 1695, 375}, 5, "Arial", 15.75, true, red, clear,
         Alignment::Center},
        {"Image2", K::Image, "", {720, 480, 1740, 750}, -1, {}, 8.25, false, {}, {}, {}, picture::Reel},
        {"Image1", K::Image, "", {600, 1440, 7665, 4470}, -1, {}, 8.25, false, {}, {}, {}, picture::Features},
    };
    // Built from rows once; it must come before def, which is initialised from it.
    static const std::vector<forms::ControlDef> controls = toDefs(rows);
    // The Notebook picture is set on the window itself, so the transparent labels and the Features
    // image at {600, 1440} lie on the ruled page, and option1 has its own white background.
    static const forms::WindowDef def{
        .name = "frmInfo",
        .caption = "Reelkeep Vantor Edition ver 4.0  Features Screen",
        .width = 8640,
        .height = 7485,
        .backColor = forms::kCaptionTextColor,
        .helpId = 370,
        .font = forms::Font{"MS Sans Serif", 8.25, false},
        .controls = controls,
        .picture = picture::Notebook,
    };
    return def;
}

} // namespace ui
