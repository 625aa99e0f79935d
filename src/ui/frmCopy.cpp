// The copy window: a folder list, a file list of the ".dat" files and the
// drive list, with the hints that come up step by step.
#include "ui/ControlRow.h"
#include "ui/SmallWindows.h"

#include <vector>

namespace ui {

// Every call returns the same definition. The three statics below are constructed in declaration
// order on the first call only, and the language makes that construction happen once even when
// several threads reach it together.
const forms::WindowDef& frmCopyDef() {
    using K = forms::ControlKind;
    using forms::Alignment;
    // Passed as the background of the centred labels, because a positional row must fill that slot
    // to reach the alignment after it.
    constexpr auto none = forms::kDefaultColor;
    constexpr auto black = forms::kBlack;
    constexpr auto red = forms::kRed;
    // Tab indices run from 0 to 11 without gaps, one per row in table order. lblCopy7 is the only
    // label whose bold flag is false.
    static const ControlRow rows[] = {
        {"lblCopy", K::Label, "Copy Data to Floppy", {1080, 0, 3975, 375}, 0, "Arial", 15.75, true, black, none,
         Alignment::Center},
        {"Dir1", K::DirList, "", {360, 1200, 1815, 1440}, 1},
        {"File1", K::FileList, "", {2520, 1200, 1575, 1455}, 2},
        // The drive list stays unusable until a file is chosen.
        {.name = "Drive1", .kind = K::DriveList, .at = {4440, 1200, 1575, 315}, .tabIndex = 3, .enabled = false},
        {"Dir2", K::DirList, "", {4440, 3120, 1575, 315}, 4},
        {"File2", K::FileList, "", {4440, 3480, 1575, 870}, 5},
        {"lblCopy2", K::Label, "Copy movkem.dat", {1560, 360, 3135, 375}, 6, "Arial", 15.75, true, black, none,
         Alignment::Center},
        {"lblCopy3", K::Label, "Click on  down arrow ", {4200, 1560, 2175, 495}, 7, "Arial", 9.75, true, black},
        {"lblCopy4", K::Label, "Click on \"a\" to copy data to  floppy drive \"a\"", {4200, 2640, 2295, 495}, 8,
         "Arial", 9.75, true, black},
        {"lblCopy5", K::Label, "Make sure  there's a disc in drive \"A\" or \"B\".", {720, 3240, 2895, 615}, 9,
         "Arial", 12, true, red, none, Alignment::Center},
        {"lblCopy6", K::Label, "Click on file to make selection", {1680, 840, 2895, 255}, 10, "Arial", 9.75, true,
         black, none, Alignment::Center},
        {"lblCopy7", K::Label, "Try Again!", {600, 2760, 2895, 375}, 11, "Arial", 15.75, false, red, none,
         Alignment::Center},
    };
    // Converted once from the rows. It is declared before def because def is initialised from it
    // on the same first call.
    static const std::vector<forms::ControlDef> controls = toDefs(rows);
    // helpId 360 is the window's topic, and the smaller window font applies wherever a row names
    // no font of its own.
    static const forms::WindowDef def{
        .name = "frmCopy",
        .caption = "Copy Files",
        .width = 6465,
        .height = 4290,
        .backColor = forms::kLightGrey,
        .helpId = 360,
        .font = forms::Font{"MS Sans Serif", 8.25, false},
        .controls = controls,
    };
    return def;
}

} // namespace ui
