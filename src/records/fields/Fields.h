#pragma once
// The event procedures of the record boxes and their pick lists, one file a
// field; wireFields() puts them all on the window.

#include "app/MainForm.h"
#include "records/fields/EditGuards.h"

#include <string>
#include <string_view>

namespace app {
using namespace records;

void wireFormatField(MainForm& f);
void wireGenreField(MainForm& f);
void wireRatingField(MainForm& f);
void wireAspectField(MainForm& f);
void wireClvField(MainForm& f);
void wireColorField(MainForm& f);
void wirePlainFields(MainForm& f);

// The text of a list's selected item, "" when none is selected.
inline std::string selectedItem(const forms::ListBox& list) { return list.listIndex() >= 0 ? list.text() : std::string{}; }

// A stored film is edited (not a new one entered).
inline bool editingStoredFilm(const MainForm& f) { return f.s.EditMode == 1 && f.s.NewRecordMode == 0; }

// The hint shown while a stored record is edited.
inline void showSaveWorkHint(MainForm& f) {
    f.ctl("lblSorting").setCaption("Save Work When Finished!");
    f.ctl("lblSorting").setVisible(true);
}

// Hides a pick list and drops its items, so that a list nobody chooses from
// any more cannot steer its box in a later edit.
inline void hideAndEmpty(forms::ListBox& list) {
    list.setVisible(false);
    list.clear();
}

} // namespace app
