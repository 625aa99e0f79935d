// The format box shows the word of the record's one-letter code; the format
// list offers the words while a record is edited or entered. The format
// decides which of the cassette number and CAV/CLV boxes apply.
#include "records/fields/Fields.h"
#include "records/fields/PickLists.h"

namespace app {
using namespace records;

namespace {
// Turns a one-letter code in the box into its word and sets which of the cassette and CAV/CLV
// boxes apply. Each setText below runs this procedure again, now with the word.
void txtFormat_Change(MainForm& f) {
    auto& box = f.box("txtFormat");
    auto& s = f.s;
    auto text = [&] { return box.text(); };
    auto enable = [&](std::string_view name, bool on) { f.ctl(name).setEnabled(on); };

    // Help topic 490 is also set on the box in txtFormat_GotFocus.
    f.w.setHelpContextId(490);
    if (s.EditMode == 1 && text() == "V") {
        box.setText("VHS");
        enable("txtCLV1", false);
        enable("txtCassNo", true);
    }
    if (s.EditMode == 1 && text() == "L") {
        box.setText("Laser");
        enable("txtCLV1", true);
        enable("txtCassNo", false);
    }
    // Unlike V and L, D is turned into "DVD" in every mode.
    if (text() == "D") {
        box.setText("DVD");
        enable("txtCLV1", false);
        enable("txtCassNo", false);
    }
    // "DVD" makes the record keep "D"; a bare letter matches no word, so nothing is stored.
    storeCodeOfWord(f, kFormatPick);
    // During an entry the list's selected item sets both the box and the record.
    if (s.EditMode == 1 && s.NewRecordMode == 1) takeSelectedPick(f, kFormatPick);
    if (s.EditMode == 1 && s.NewRecordMode == 0) showSelectedWord(f, kFormatPick);
    // While browsing the box follows the record's code; an unknown code leaves the box unchanged.
    if (s.EditMode == 0) showWordOfCode(f, kFormatPick);
    if (text() == "Laser") {
        enable("txtCassNo", false);
        enable("txtCLV1", true);
    }
    if (text() == "VHS") enable("txtCassNo", true);
    // DVD disables the cassette box only while editing.
    if (s.EditMode == 1 && text() == "DVD") enable("txtCassNo", false);
}

// When the guard answers, the list is never shown.
void txtFormat_GotFocus(MainForm& f) {
    auto& box = f.box("txtFormat");
    auto& list = f.list("List3");
    box.setHelpContextId(490);
    if (editGuardAnswers(f, "txtFormat", FieldEvent::GotFocus)) return;
    list.setVisible(true);
    alignForEdit(f, "txtFormat", FieldEvent::GotFocus);
    // The list is filled each time it gets the focus; List3_LostFocus empties it, so items are not
    // doubled.
    if (f.s.EditMode == 1) {
        list.setFocus();
        fillPickList(f, kFormatPick);
    }
    // At entry step 0 the code is stored as soon as the box gets the focus.
    if (f.s.EditMode == 1 && f.s.EntryStep == 0) storeCodeOfWord(f, kFormatPick);
}

void txtFormat_Click(MainForm& f) {
    if (editGuardAnswers(f, "txtFormat", FieldEvent::Click)) return;
    // The list comes back only when this box's GotFocus has just given it the focus.
    if (clickFoundListOpen(f, kFormatPick)) f.ctl("List3").setVisible(true);
}

// CAV/CLV applies only to Laser; any other word leaves it as it was.
void txtFormat_LostFocus(MainForm& f) {
    const std::string word = f.box("txtFormat").text();
    if (word == "Laser") f.ctl("txtCLV1").setEnabled(true);
    if (word == "VHS") f.ctl("txtCLV1").setEnabled(false);
    if (word == "DVD") f.ctl("txtCLV1").setEnabled(false);
    if (f.s.NewRecordMode == 1) storeCodeOfWord(f, kFormatPick);
}

void txtFormat_MouseDown(MainForm& f) {
    if (f.s.NewRecordMode == 1) storeCodeOfWord(f, kFormatPick);
}

void List3_Click(MainForm& f) {
    auto& box = f.box("txtFormat");
    // The box still shows the word from before the click; the write below
    // stores the code of the new one through the box's Change.
    f.s.RecBuf.setField("Format", box.text().empty() ? std::string(" ") : box.text().substr(0, 1));
    showSelectedWord(f, kFormatPick);
}

void List3_GotFocus(MainForm& f) {
    if (editingStoredFilm(f)) showSaveWorkHint(f);
}

// Hides the list but keeps its items; LostFocus empties it.
void List3_KeyPress(MainForm& f) {
    f.ctl("List3").setVisible(false);
    if (f.s.EditMode == 1) showSaveWorkHint(f);
}

void List3_LostFocus(MainForm& f) {
    hideAndEmpty(f.list("List3"));
    if (editingStoredFilm(f)) showSaveWorkHint(f);
    // At entry step 0 the focus goes back to Save.
    if (f.s.EditMode == 1 && f.s.EntryStep == 0) f.ctl("cmdSave").setFocus();
}

void List3_MouseDown(MainForm& f) {
    showSelectedWord(f, kFormatPick);
    f.ctl("List3").setVisible(false);
    if (f.s.EditMode == 1 && f.s.EntryStep == 0) f.ctl("cmdSave").setFocus();
}
} // namespace

// Every procedure captures the form by reference, so the form must outlive its controls' events;
// the event arguments are ignored.
void wireFormatField(MainForm& f) {
    auto& box = f.ctl("txtFormat").events();
    box.change = f.proc([&f](int) { txtFormat_Change(f); });
    box.gotFocus = f.proc([&f](int) { txtFormat_GotFocus(f); });
    box.click = f.proc([&f](int) { txtFormat_Click(f); });
    box.lostFocus = f.proc([&f](int) { txtFormat_LostFocus(f); });
    box.mouseDown = f.proc([&f](int, int, int, int, int) { txtFormat_MouseDown(f); });

    auto& list = f.ctl("List3").events();
    list.click = f.proc([&f](int) { List3_Click(f); });
    list.gotFocus = f.proc([&f](int) { List3_GotFocus(f); });
    list.keyPress = f.proc([&f](int, int&) { List3_KeyPress(f); });
    list.lostFocus = f.proc([&f](int) { List3_LostFocus(f); });
    list.mouseDown = f.proc([&f](int, int, int, int, int) { List3_MouseDown(f); });
}

} // namespace app
