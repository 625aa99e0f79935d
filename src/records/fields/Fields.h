#pragma once
// The event procedures of the record boxes and their pick lists, one file a
// field; wireFields() puts them all on the window.

#include "records/MainForm.h"

namespace records {

void wireFormatField(MainForm& f);
void wireGenreField(MainForm& f);
void wireRatingField(MainForm& f);
void wireAspectField(MainForm& f);
void wireClvField(MainForm& f);
void wireColorField(MainForm& f);
void wirePlainFields(MainForm& f);

// The text of a list's selected item, "" when none is selected.
inline std::string selectedItem(const forms::ListBox& list) { return list.listIndex() >= 0 ? list.text() : std::string{}; }

} // namespace records
