// The two pages of fields share one area of the window; the page options
// show one and hide the other.
#include "app/MainForm.h"
#include "ui/frmPage1Groups.h"

namespace app {
using namespace records;

namespace {
void showSet(MainForm& f, std::span<const ui::FieldPair> set, bool visible) {
    for (const auto& pair : set) {
        f.ctl(pair.box.name, pair.box.index).setVisible(visible);
        f.ctl(pair.label.name, pair.label.index).setVisible(visible);
    }
}
} // namespace

void MainForm::optNotesoff_Click() {
    s.NotesPageShown = 0;
    ctl("lblPage").setCaption("PAGE 1");
    ctl("lblSorting").setCaption("");
    ctl("lblSorting").setVisible(false);
    ctl("lblHead").setVisible(true);
    showSet(*this, ui::Page2Set, false);
    ctl("lblNotes1").setVisible(false);
    showSet(*this, ui::Page1Set, true);
    ctl("lblNumrec").setVisible(true);
    ctl("lblRetcode").setVisible(true);
    ctl("lblSave").setVisible(false);
    // Save, Reset, Next, Back and the searches call this directly: the
    // options must show page 1 too, or a click on PAGE 2 would find it still
    // selected and do nothing. The page-2 option needs no such step: where page 2 comes up
    // in code, the producer box's GotFocus selects it and runs its Click.
    w.option("optNotesoff").showValue(true);
}

void MainForm::optnoteson_Click() {
    s.NotesPageShown = 1;
    ctl("lblPage").setCaption("PAGE 2");
    showSet(*this, ui::Page1Set, false);
    for (auto name : {"List6", "lblNumrec", "lblRetcode"}) ctl(name).setVisible(false);
    for (const auto& pair : ui::Page2Set) {
        auto& b = ctl(pair.box.name, pair.box.index);
        if (s.NewRecordMode == 1 && pair.box.name == "txtRating") b.setText("");
        b.setVisible(true);
        ctl(pair.label.name, pair.label.index).setVisible(true);
    }
    if (s.EditMode == 0) ctl("cmdSave").setFocus();
    if (s.NewRecordMode == 1) ctl("txtProducer").setFocus();
    if (s.EditMode == 1) ctl("txtAwards").setAlignment(forms::Alignment::Left);
}

void wirePages(MainForm& f) {
    f.ctl("optNotesoff").events().click = f.proc([&f](int) { f.optNotesoff_Click(); });
    f.ctl("optnoteson").events().click = f.proc([&f](int) { f.optnoteson_Click(); });
}

} // namespace app
