// The CAV/CLV box of a laser disc and its list. The box cannot be typed
// into: its Change puts the stored value, or the list's choice, back at once.
#include "records/fields/Fields.h"
#include "records/fields/PickLists.h"

namespace app {
using namespace records;

namespace {
// Puts the stored code back over whatever was typed; when List5 holds a choice, its code is stored
// instead and its word shown, so the box only shows the record or the list.
void txtCLV1_Change(MainForm& f) {
    auto& box = f.box("txtCLV1");
    box.setText(f.s.RecBuf.field("CLV1"));
    if (f.box("txtFormat").text() != "Laser") box.setEnabled(false);
    if (const PickItem* picked = selectedPick(f, kClvPick)) {
        f.s.RecBuf.setField("CLV1", picked->code);
        box.setText(std::string(picked->word));
    }
}

void txtCLV1_Click(MainForm& f) {
    // The edit guard may answer the click itself, and only edit mode opens the list.
    if (editGuardAnswers(f, "txtCLV1", FieldEvent::Click)) return;
    if (f.s.EditMode != 1) return;
    auto& box = f.box("txtCLV1");
    const std::string format = f.box("txtFormat").text();
    if (format == "Laser") box.setEnabled(true);
    if (format == "VHS") box.setEnabled(false);
    if (format == "DVD") box.setEnabled(false);
    showFilledList(f, kClvPick);
    // Outside an entry (EntryStep 0), the code of the word shown is stored in the record at once.
    if (f.s.EntryStep == 0) storeCodeOfWord(f, kClvPick);
}

void txtCLV1_GotFocus(MainForm& f) {
    // During an entry the list opens before the guard is asked, so it shows even when the guard
    // then takes over.
    if (f.s.NewRecordMode == 1) showFilledList(f, kClvPick);
    if (editGuardAnswers(f, "txtCLV1", FieldEvent::GotFocus)) return;
    const std::string stored = f.s.RecBuf.field("CLV1");
    // Only the two known codes are copied to the box; any other stored value leaves its text as it
    // was.
    if (stored == "CAV") f.box("txtCLV1").setText("CAV");
    if (stored == "CLV") f.box("txtCLV1").setText("CLV");
}

void txtCLV1_KeyPress(MainForm& f) {
    showSelectedWord(f, kClvPick);
    f.ctl("List5").setVisible(false);
}

void List5_Click(MainForm& f) {
    f.w.setHelpContextId(17);
    takeSelectedPick(f, kClvPick);
}

void List5_GotFocus(MainForm& f) {
    f.w.setHelpContextId(17);
    if (editingStoredFilm(f)) showSaveWorkHint(f);
    if (f.s.NewRecordMode == 1 || f.s.EditMode == 1) {
        f.list("List5").clear();
        fillPickList(f, kClvPick);
    }
}

void List5_KeyPress(MainForm& f) {
    showSelectedWord(f, kClvPick);
    if (f.s.NewRecordMode == 1) f.ctl("txtColor1").setFocus();
}

void List5_LostFocus(MainForm& f) {
    hideAndEmpty(f.list("List5"));
    if (editingStoredFilm(f)) {
        showSaveWorkHint(f);
        f.ctl("cmdSave").setFocus();
    }
}

void List5_MouseDown(MainForm& f) {
    showSelectedWord(f, kClvPick);
    f.ctl("List5").setVisible(false);
    if (f.s.EditMode == 1 && f.s.EntryStep == 0) f.ctl("cmdSave").setFocus();
    // During an entry a laser disc's choice leads straight on to the colour list.
    if (f.box("txtFormat").text() == "Laser" && f.s.EntryStep == 1) f.ctl("List6").setVisible(true);
}
} // namespace

// The box's MouseDown takes the list's selected word as its KeyPress does, but leaves the list
// visible.
void wireClvField(MainForm& f) {
    auto& box = f.ctl("txtCLV1").events();
    box.change = f.proc([&f](int) { txtCLV1_Change(f); });
    box.click = f.proc([&f](int) { txtCLV1_Click(f); });
    box.gotFocus = f.proc([&f](int) { txtCLV1_GotFocus(f); });
    box.keyPress = f.proc([&f](int, int&) { txtCLV1_KeyPress(f); });
    box.mouseDown = f.proc([&f](int, int, int, int, int) { showSelectedWord(f, kClvPick); });

    auto& list = f.ctl("List5").events();
    list.click = f.proc([&f](int) { List5_Click(f); });
    list.gotFocus = f.proc([&f](int) { List5_GotFocus(f); });
    list.keyPress = f.proc([&f](int, int&) { List5_KeyPress(f); });
    list.lostFocus = f.proc([&f](int) { List5_LostFocus(f); });
    list.mouseDown = f.proc([&f](int, int, int, int, int) { List5_MouseDown(f); });
}

} // namespace app
