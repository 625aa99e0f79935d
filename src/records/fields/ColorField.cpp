// The colour or black-and-white box and its list. During an entry the
// choice of the colour ends page 1 and brings up page 2.
#include "records/fields/Fields.h"
#include "records/fields/PickLists.h"

namespace app {
using namespace records;

namespace {
// While the list holds a choice, the record and the box follow it.
void takeSelectedColor(MainForm& f) {
    if (const PickItem* picked = selectedPick(f, kColorPick)) {
        f.s.RecBuf.setField("Color1", picked->code);
        f.box("txtColor1").setText(std::string(picked->word));
    }
}

void txtColor1_Click(MainForm& f) {
    f.s.EntryStep = 2;
    if (f.s.EditMode == 1) {
        f.list("List6").clear();
        showFilledList(f, kColorPick);
    }
    editGuardAnswers(f, "txtColor1", FieldEvent::Click);
}

void txtColor1_GotFocus(MainForm& f) {
    if (editGuardAnswers(f, "txtColor1", FieldEvent::GotFocus)) return;
    auto& list = f.list("List6");
    if (f.s.NewRecordMode == 1) {
        alignForEdit(f, "txtColor1", FieldEvent::GotFocus);
        list.setVisible(true);
    }
    hideAndEmpty(f.list("List4"));
    if (f.s.NewRecordMode == 1) {
        list.setFocus();
        fillPickList(f, kColorPick);
    }
}

// A key or a mouse press in the box takes the list's choice.
void txtColor1_Take(MainForm& f) {
    showSelectedWord(f, kColorPick);
    f.ctl("List6").setVisible(false);
}

void txtColor1_LostFocus(MainForm& f) {
    if (f.s.NewRecordMode == 1) f.ctl("lblEnter").setVisible(false);
}

void List6_Click(MainForm& f) {
    f.w.setHelpContextId(18);
    takeSelectedPick(f, kColorPick);
}

void List6_GotFocus(MainForm& f) {
    f.w.setHelpContextId(18);
    if (f.s.NewRecordMode == 1) {
        f.list("List6").clear();
        fillPickList(f, kColorPick);
        f.ctl("lblSorting").setVisible(false);
    }
    if (editingStoredFilm(f)) showSaveWorkHint(f);
}

// Page 2 comes up; the page shown is still counted as page 1 until the
// producer box selects the page-2 option.
void bringUpPage2(MainForm& f) {
    f.optnoteson_Click();
    f.s.NotesPageShown = 0;
}

void List6_KeyPress(MainForm& f) {
    takeSelectedColor(f);
    if (f.s.NewRecordMode == 1) bringUpPage2(f);
    if (editingStoredFilm(f)) f.ctl("cmdSave").setFocus();
}

void List6_LostFocus(MainForm& f) {
    hideAndEmpty(f.list("List6"));
    hideAndEmpty(f.list("List4"));
    if (f.s.NewRecordMode == 1) {
        f.ctl("lblEnter").setVisible(false);
        bringUpPage2(f);
    }
}

void List6_MouseDown(MainForm& f) {
    takeSelectedColor(f);
    if (editingStoredFilm(f)) f.ctl("cmdSave").setFocus();
}
} // namespace

void wireColorField(MainForm& f) {
    auto& box = f.ctl("txtColor1").events();
    box.change = f.proc([&f](int) { takeSelectedColor(f); });
    box.click = f.proc([&f](int) { txtColor1_Click(f); });
    box.gotFocus = f.proc([&f](int) { txtColor1_GotFocus(f); });
    box.keyPress = f.proc([&f](int, int&) { txtColor1_Take(f); });
    box.mouseDown = f.proc([&f](int, int, int, int, int) { txtColor1_Take(f); });
    box.lostFocus = f.proc([&f](int) { txtColor1_LostFocus(f); });

    auto& list = f.ctl("List6").events();
    list.click = f.proc([&f](int) { List6_Click(f); });
    list.gotFocus = f.proc([&f](int) { List6_GotFocus(f); });
    list.keyPress = f.proc([&f](int, int&) { List6_KeyPress(f); });
    list.lostFocus = f.proc([&f](int) { List6_LostFocus(f); });
    list.mouseDown = f.proc([&f](int, int, int, int, int) { List6_MouseDown(f); });
}

} // namespace app
