#include "browse/OpenWork.h"

namespace browse {

void SettleOpenWorkFirst(app::MainForm& f) {
    if (f.s.EditMode != 1 && f.s.NewRecordMode != 1) return;
    f.SettleOpenWork();
    f.optNotesoff_Click();
    f.cmdSave_Click(); // writes nothing now; ends the edit look of the page
}

} // namespace browse
