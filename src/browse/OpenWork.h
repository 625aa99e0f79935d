#pragma once
// A list, view or search shows other records: work open on the record page
// (EditMode or NewRecordMode 1) is settled first with Reset's unsaved-work
// question (Yes writes it to its own record, No drops it), and the page is
// brought back to plain browsing (page 1, boxes centred, buttons enabled)
// before the command goes on. Nothing happens while only browsing.

#include "app/MainForm.h"

namespace browse {

void SettleOpenWorkFirst(app::MainForm& f);

} // namespace browse
