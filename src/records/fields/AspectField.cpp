// The aspect box shows the word of the record's one-letter code; the aspect
// list offers the words while a record is edited or entered. During an entry
// leaving the year box steers to the cassette number (VHS) or prepares the
// aspect list (DVD, laser disc).
#include "records/fields/Fields.h"
#include "records/fields/PickLists.h"

namespace app {
using namespace records;

namespace {
void txtLetter_Change(MainForm& f) {
    auto& box = f.box("txtLetter");
    auto& s = f.s;
    box.setHelpContextId(500);
    if (s.EditMode == 1) showSelectedWord(f, kAspectPick);
    storeCodeOfWord(f, kAspectPick);
    if (s.EditMode == 0) {
        if (s.RecBuf.field("Letter") == " ") box.setText(" ");
        showWordOfCode(f, kAspectPick);
    }
}

void txtLetter_Click(MainForm& f) {
    if (f.s.EditMode != 1) return;
    f.ctl("List4").setVisible(true);
    // While a stored film is edited the list's GotFocus has filled it
    // already; it holds the three words once.
    if (editingStoredFilm(f)) f.list("List4").clear();
    fillPickList(f, kAspectPick);
    if (f.s.EntryStep == 0) storeCodeOfWord(f, kAspectPick);
}

void txtLetter_GotFocus(MainForm& f) {
    f.w.setHelpContextId(500);
    if (editGuardAnswers(f, "txtLetter", FieldEvent::GotFocus)) return;
    showFilledList(f, kAspectPick);
    showWordOfCode(f, kAspectPick);
}

bool enteringVhs(MainForm& f) { return f.box("txtFormat").text() == "VHS" && f.s.NewRecordMode == 1; }

void txtLetter_KeyPress(MainForm& f) {
    if (f.s.EditMode == 1 && f.s.EntryStep == 0) {
        f.ctl("cmdSave").setFocus();
        return;
    }
    if (enteringVhs(f)) f.ctl("txtColor1").setFocus();
}

void txtLetter_MouseDown(MainForm& f) {
    if (enteringVhs(f)) f.ctl("txtColor1").setFocus();
}

void txtYear_LostFocus(MainForm& f) {
    const std::string format = f.box("txtFormat").text();
    if (f.s.NewRecordMode == 1 && format == "VHS") {
        f.ctl("txtCassNo").setFocus();
        return;
    }
    if (f.s.NewRecordMode == 1 && format == "DVD") txtLetter_Click(f);
    if (f.s.NewRecordMode == 1 && format == "Laser") txtLetter_Click(f);
    // The list has put "Wide Screen" into the box; the aspect box fills it
    // again when the focus gets there. Left filled, its selection would
    // overwrite the aspect of whatever record is edited next.
    if (f.s.EditMode == 1) hideAndEmpty(f.list("List4"));
}

void List4_Click(MainForm& f) {
    f.w.setHelpContextId(500);
    showSelectedWord(f, kAspectPick);
}

void List4_GotFocus(MainForm& f) {
    auto& list = f.list("List4");
    f.w.setHelpContextId(500);
    if (f.s.EditMode == 1) list.clear();
    // A stored film's list opens filled too, on its own word, also when the
    // focus came by the keyboard and no click follows to fill it.
    if (f.s.NewRecordMode == 1 || editingStoredFilm(f)) fillPickList(f, kAspectPick);
    if (editingStoredFilm(f)) showSaveWorkHint(f);
}

// A key or a mouse press in the list takes the selection.
void List4_Take(MainForm& f) {
    showSelectedWord(f, kAspectPick);
    f.ctl("List4").setVisible(false);
    if (f.s.EditMode == 1 && f.s.EntryStep == 0) f.ctl("cmdSave").setFocus();
}

void List4_LostFocus(MainForm& f) {
    hideAndEmpty(f.list("List4"));
    if (editingStoredFilm(f)) {
        showSaveWorkHint(f);
        f.ctl("cmdSave").setFocus();
        return;
    }
    if (f.s.NewRecordMode == 1) {
        // A laser disc goes on in tab order to its CAV/CLV box.
        if (f.box("txtFormat").text() == "VHS") f.ctl("txtColor1").setFocus();
        if (f.box("txtFormat").text() == "DVD") f.ctl("txtColor1").setFocus();
    }
}
} // namespace

void wireAspectField(MainForm& f) {
    auto& box = f.ctl("txtLetter").events();
    box.change = f.proc([&f](int) { txtLetter_Change(f); });
    // The year box's LostFocus runs the same procedure to ready the list.
    box.click = f.proc([&f](int) {
        if (clickFoundListOpen(f, kAspectPick)) txtLetter_Click(f);
    });
    box.gotFocus = f.proc([&f](int) { txtLetter_GotFocus(f); });
    box.keyPress = f.proc([&f](int, int&) { txtLetter_KeyPress(f); });
    box.mouseDown = f.proc([&f](int, int, int, int, int) { txtLetter_MouseDown(f); });

    f.ctl("txtYear").events().lostFocus = f.proc([&f](int) { txtYear_LostFocus(f); });

    auto& list = f.ctl("List4").events();
    list.click = f.proc([&f](int) { List4_Click(f); });
    list.gotFocus = f.proc([&f](int) { List4_GotFocus(f); });
    list.keyPress = f.proc([&f](int, int&) { List4_Take(f); });
    list.mouseDown = f.proc([&f](int, int, int, int, int) { List4_Take(f); });
    list.lostFocus = f.proc([&f](int) { List4_LostFocus(f); });
}

} // namespace app
