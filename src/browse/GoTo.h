#pragma once
// The go-to commands of the Find menu: Find By File No. shows the record
// whose number is typed, Find Last Record the record with the highest
// number, Find Last Entry the record the last automatic save wrote (its
// number in the file "Last"). The first two leave any view for plain record
// order; Find Last Entry only replaces the record shown.
//
// A number that names no record of the file (below 1, above RecordCount,
// not a number, too large for any record number) shows "End of file!" and
// returns to record 1 through Reset; nothing outside the file is read.

#include "app/MainForm.h"

namespace browse {

void mnuFile_Click(app::MainForm& f);
void mnuLast_Click(app::MainForm& f);
void mnuLastEntry_Click(app::MainForm& f);

void wireGoToCommands(app::MainForm& f);

} // namespace browse
