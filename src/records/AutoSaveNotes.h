#pragma once
// The two notes the message label lblSorting gives during an entry about how
// the film will be stored: the automatic-save note, in 14-point type, and the
// notice that Auto Save is off. Page 2 of an entry and leaving its last box
// both write them.

#include "app/MainForm.h"

namespace app {

inline constexpr const char* kAutoSaveNote =
    "When the last text box is filled in and the tab key pressed,  this record will be auto saved and sorted.";
inline constexpr const char* kAutoSaveOffNotice = "AUTO SAVE IS OFF!  When the last text box is filled in and the "
                                                  "tab key pressed, you will have to manually save and sort this "
                                                  "record.";

// The automatic-save note at 14 points.
void ShowAutoSaveNote(MainForm& f);
// The notice at the label's designed size. The label keeps the 14 points of
// an earlier automatic-save note, and at that size the notice needs a line
// more than the label holds: its last words would be cut off.
void ShowAutoSaveOffNotice(MainForm& f);

} // namespace app
