/*
 * Gets out of a failed list or walk: Reset is tried first, and only when it throws FileError is
 * the browse state cleared by hand and the record shown before the command restored.
 */
#include "browse/LeaveOver.h"

#include "browse/IndexWalk.h"
#include "browse/ListPage.h"

namespace browse {

using app::MainForm;

void ResetOrLeaveOver(MainForm& f, const ShownRecord& shown) {
    try {
        f.cmdReset_Click();
    } catch (const app::FileError&) {
        LeaveOver(f, shown);
    }
}

void LeaveOver(MainForm& f, const ShownRecord& shown) {
    auto& s = f.s;
    f.files.close(kIndexFile);
    s.ViewMode.clear();
    s.IndexPos = 0;
    s.ListGuard = 0;
    s.BrowseMode = 0;
    s.ViewKind = 0;
    s.ShowNext20 = 0;
    s.PageRequest = 0;
    s.PageNo = 0;
    ShowListGrid(f, false);
    f.ctl("cmdNext20").setVisible(false);
    f.ctl("cmdPrev20").setVisible(false);
    for (auto name : {"cmdPrevious", "cmdNext", "optNotesoff", "optnoteson"}) f.ctl(name).setVisible(true);
    // RecBuf and CurrentRecord are restored together before ShowRecord, so the window shows the
    // record that number names.
    s.RecBuf = shown.record;
    s.CurrentRecord = shown.number;
    f.ShowRecord();
}

} // namespace browse
