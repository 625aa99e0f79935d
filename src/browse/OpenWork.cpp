#include "browse/OpenWork.h"

#include "platform/forms/OptionButton.h"

namespace browse {

void SettleOpenWorkFirst(app::MainForm& f) {
    if (f.s.EditMode != 1 && f.s.NewRecordMode != 1) return;
    f.SettleOpenWork();
    f.optNotesoff_Click();
    f.w.option("optNotesoff").setValue(true);
    f.cmdSave_Click(); // writes nothing now; ends the edit look of the page
}

} // namespace browse
