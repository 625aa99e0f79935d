// The genre code box with the genre's name beside it, and the genre list.
// The list lies over the row below while it is up, so the boxes it covers
// are hidden until it goes.
#include "records/Codes.h"
#include "records/fields/Fields.h"
#include "records/fields/PickLists.h"

namespace app {
using namespace records;

namespace {
std::string genreName(std::string_view code) {
    for (const auto& g : GenreCodes)
        if (code == g.code) return std::string(g.name);
    return {};
}

// A code the table does not hold (a foreign or damaged record) has no name,
// as no code has: the name of the film shown before must not stay.
void txtGenre_Change(MainForm& f) {
    const std::string name = genreName(f.box("txtGenre").text());
    f.box("txtGenreList").setText(name.empty() ? std::string(16, ' ') : name);
}

void showInstruction(MainForm& f) { f.ctl("lblSelect").setVisible(true); }

void txtGenre_GotFocus(MainForm& f) {
    if (editGuardAnswers(f, "txtGenre", FieldEvent::GotFocus)) return;
    // In an entry held open without the edit flag the list is shown as well:
    // a hidden list cannot take the focus, and its Click would show it anyway.
    showFilledList(f, kGenrePick);
    // The aspect box too: the list's Click hides it, but a list opened on no
    // item (a stored genre it does not hold) has no Click.
    for (auto name : {"txtCLV1", "txtColor1", "txtLetter"}) f.ctl(name).setVisible(false);
    f.recordBox("txtStar6").setVisible(false);
    if (f.s.NewRecordMode == 1) showInstruction(f);
    if (editingStoredFilm(f)) {
        showInstruction(f);
        showSaveWorkHint(f);
    }
}

void txtGenre_Click(MainForm& f) {
    // A click elsewhere brings no list up, so it hides no box the list covers.
    if (f.s.EditMode == 1 && !clickFoundListOpen(f, kGenrePick)) return;
    auto& list = f.list("List1");
    if (f.s.EditMode == 1) list.setVisible(true);
    if (list.listCount() > 0) openOnValue(f, kGenrePick);
    for (auto name : {"txtCLV1", "txtColor1"}) f.ctl(name).setVisible(false);
    if (editingStoredFilm(f)) {
        showSaveWorkHint(f);
        showInstruction(f);
    }
}

void txtGenreList_GotFocus(MainForm& f) { editGuardAnswers(f, "txtGenreList", FieldEvent::GotFocus); }

void txtGenreList_LostFocus(MainForm& f) {
    if (f.s.NewRecordMode == 1) f.ctl("txtTime").setFocus();
}

void List1_Click(MainForm& f) {
    auto& box = f.box("txtGenre");
    // The code from before the click; the record takes the box's final text when it is written.
    f.s.RecBuf.setField("Genre", box.text().substr(0, 2));
    if (f.s.EditMode == 1) showSelectedWord(f, kGenrePick);
    f.ctl("List1").setVisible(true);
    f.ctl("txtLetter").setVisible(false);
}

void List1_GotFocus(MainForm& f) {
    if (editingStoredFilm(f)) showSaveWorkHint(f);
}

void List1_KeyPress(MainForm& f) {
    hideAndEmpty(f.list("List1"));
    if (f.s.EditMode == 1) showSaveWorkHint(f);
}

void List1_LostFocus(MainForm& f) {
    f.ctl("List1").setVisible(false);
    for (auto name : {"txtColor1", "txtCLV1", "txtLetter"}) f.ctl(name).setVisible(true);
    f.recordBox("txtStar6").setVisible(true);
    f.ctl("lblSorting").setVisible(false);
    if (f.s.EditMode == 1) {
        f.ctl("lblSorting").setVisible(true);
        f.ctl("lblSelect").setVisible(false);
        f.ctl("txtGenre").setVisible(true);
        f.ctl("txtGenreList").setVisible(true);
        if (f.s.NewRecordMode == 0) f.ctl("cmdSave").setFocus();
    }
    if (f.s.NewRecordMode == 1) f.ctl("txtTime").setFocus();
    f.list("List1").clear();
}

void List1_MouseDown(MainForm& f) {
    if (f.s.EditMode == 1)
        if (const PickItem* picked = selectedPick(f, kGenrePick)) {
            f.box("txtGenre").setText(std::string(picked->word));
            f.box("txtGenreList").setText(genreName(picked->code));
        }
    hideAndEmpty(f.list("List1"));
    f.ctl("lblSelect").setVisible(false);
}
} // namespace

void wireGenreField(MainForm& f) {
    auto& code = f.ctl("txtGenre").events();
    code.change = f.proc([&f](int) { txtGenre_Change(f); });
    code.gotFocus = f.proc([&f](int) { txtGenre_GotFocus(f); });
    code.click = f.proc([&f](int) { txtGenre_Click(f); });

    auto& name = f.ctl("txtGenreList").events();
    name.gotFocus = f.proc([&f](int) { txtGenreList_GotFocus(f); });
    name.lostFocus = f.proc([&f](int) { txtGenreList_LostFocus(f); });

    auto& list = f.ctl("List1").events();
    list.click = f.proc([&f](int) { List1_Click(f); });
    list.gotFocus = f.proc([&f](int) { List1_GotFocus(f); });
    list.keyPress = f.proc([&f](int, int&) { List1_KeyPress(f); });
    list.lostFocus = f.proc([&f](int) { List1_LostFocus(f); });
    list.mouseDown = f.proc([&f](int, int, int, int, int) { List1_MouseDown(f); });
}

} // namespace app
