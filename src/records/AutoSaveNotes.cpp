/*
 * Writes the two notes into lblSorting: the automatic-save note at a fixed 14 points and the off
 * notice at the size the label was designed with.
 */
#include "records/AutoSaveNotes.h"

namespace app {

namespace {
constexpr std::string_view kLabel = "lblSorting";

double designedSize(const forms::Window& w, std::string_view name) {
    // The designed size is the label's own font size when its definition names a font, otherwise
    // the window's font size.
    for (const auto& def : w.def().controls)
        if (def.name == name && !def.font.name.empty()) return def.font.size;
    return w.font().size;
}
} // namespace

void ShowAutoSaveNote(MainForm& f) {
    auto& label = f.ctl(kLabel);
    label.setFontSize(14);
    label.setCaption(kAutoSaveNote);
}

void ShowAutoSaveOffNotice(MainForm& f) {
    auto& label = f.ctl(kLabel);
    label.setFontSize(designedSize(f.w, kLabel));
    label.setCaption(kAutoSaveOffNotice);
}

} // namespace app
