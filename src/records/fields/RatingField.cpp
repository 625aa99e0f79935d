// The MPAA or TV rating box and the rating list. The record keeps the
// rating word itself.
#include "records/fields/Fields.h"
#include "records/fields/PickLists.h"

namespace app {
using namespace records;

namespace {

// A guard that answers keeps the list hidden; otherwise the list is shown, focused and filled.
void txtRating_GotFocus(MainForm& f) {
    if (editGuardAnswers(f, "txtRating", FieldEvent::GotFocus)) return;
    showFilledList(f, kRatingPick);
}

// It does not fill the list; it reselects among the items already there, and an empty list opens
// on no item.
void txtRating_Click(MainForm& f) {
    if (f.s.EditMode != 1) return;
    auto& list = f.list("List2");
    list.setVisible(true);
    list.setFocus();
    openOnValue(f, kRatingPick);
}

void List2_KeyPress(MainForm& f) {
    hideAndEmpty(f.list("List2"));
    if (f.s.EditMode == 1) showSaveWorkHint(f);
}

void List2_LostFocus(MainForm& f) {
    hideAndEmpty(f.list("List2"));
    f.ctl("lblSorting").setVisible(f.s.EditMode == 1);
    // At entry step 1 the chain goes on to txtPackage, which is left-aligned first.
    if (f.s.NewRecordMode == 1 && f.s.EntryStep == 1) {
        f.ctl("txtPackage").setAlignment(forms::Alignment::Left);
        f.ctl("txtPackage").setFocus();
    }
}

void List2_MouseDown(MainForm& f) {
    // With no item selected the box is emptied instead of keeping its old rating.
    if (selectedItem(f.list("List2")).empty()) f.box("txtRating").setText("");
    else showSelectedWord(f, kRatingPick);
    hideAndEmpty(f.list("List2"));
    if (f.s.NewRecordMode == 1) f.ctl("txtPackage").setFocus();
    if (editingStoredFilm(f)) f.ctl("cmdSave").setFocus();
}
} // namespace

// The box's Change and the list's Click both make the box show the selected word, so a change with
// nothing selected keeps the box's text.
void wireRatingField(MainForm& f) {
    auto& box = f.ctl("txtRating").events();
    box.change = f.proc([&f](int) { showSelectedWord(f, kRatingPick); });
    box.gotFocus = f.proc([&f](int) { txtRating_GotFocus(f); });
    box.click = f.proc([&f](int) { txtRating_Click(f); });

    auto& list = f.ctl("List2").events();
    list.click = f.proc([&f](int) { showSelectedWord(f, kRatingPick); });
    list.keyPress = f.proc([&f](int, int&) { List2_KeyPress(f); });
    list.lostFocus = f.proc([&f](int) { List2_LostFocus(f); });
    list.mouseDown = f.proc([&f](int, int, int, int, int) { List2_MouseDown(f); });
}

} // namespace app
