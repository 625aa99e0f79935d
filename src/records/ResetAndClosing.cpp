// Reset, the way back to plain browsing from any view, list, search or
// report; and the two ways of closing the main window, File > Exit and the
// close box. None of them lets open work go without asking.
#include "records/RecordCommands.h"

namespace app {
using namespace records;

namespace {
constexpr const char* kClosingQuestion =
    "You have not saved your work. To save your work hit Yes, else hit No and quit";
constexpr const char* kQuitQuestion = "Are you sure you want to quit?";

bool workOpen(const MainState& s) { return s.EditMode == 1 || s.NewRecordMode == 1; }

bool askYesNo(MainForm& f, const char* question) {
    f.s.MessageText = question;
    return f.msg(f.s.MessageText, platform::MsgButtons::YesNo, platform::MsgIcon::Question, kAppTitle) ==
           platform::MsgResult::Yes;
}
} // namespace

void MainForm::cmdReset_Click() {
    w.setHelpContextId(280);
    const bool entryWasOpen = s.NewRecordMode == 1;

    // The unsaved work is settled, and record 1 read, before anything else
    // changes: a write or read that fails ends Reset with the window as it was.
    if (SettleOpenWork() && s.NewPending == 1) s.CountDrop = 1;
    CatalogRecord record1 = ReadAhead(*this, 1);

    s.IndexPos = 0;
    s.ShowNext20 = 0;
    s.ScanBackward = 0;
    ctl("cmdNext20").setVisible(false);
    ctl("cmdPrev20").setVisible(false);
    s.LastSearchKind.clear();
    ctl("txtGenreList").setEnabled(true);
    ctl("List4").setVisible(false);
    s.ListGuard = 0;
    s.BrowseMode = 0;
    s.NextBlocked = 0;
    ctl("List6").setVisible(false);
    ctl("optNotesoff").setVisible(true);
    ctl("optnoteson").setVisible(true);
    ctl("cmdPrevious").setVisible(true);
    ctl("cmdNew").setVisible(true);
    s.ViewKind = 0;
    s.PageRequest = 0;
    s.PageNo = 0;
    if (!entryWasOpen) ctl("optnoteson").setEnabled(true);

    EmptyRecordBoxes(*this, kClearOrder);
    for (auto field : {"Format", "CLV1", "Letter", "Rating"}) s.RecBuf.setField(field, "");

    files.close(2);
    s.ViewMode.clear();

    s.CurrentRecord = 1;
    s.RecBuf = std::move(record1);
    ShowRecord();
    if (s.ViewKind == 0) ctl("lblHead").setCaption(NewRecordHint());

    optNotesoff_Click();
    ctl("optNotesoff").setVisible(true);

    cmdSave_Click();

    ctl("cmdNext20").setVisible(false);
    ctl("cmdPrev20").setVisible(false);
    ctl("cmdNext").setVisible(true);
    for (auto grid : {"Text1", "Text2", "Text3"})
        for (auto* row : w.array(grid)) row->setVisible(false);
}

void MainForm::mnuExit_Click() {
    if (workOpen(s)) {
        if (!askYesNo(*this, kClosingQuestion)) {
            s.EditMode = 0;
            app.end();
            return;
        }
        WriteRecord(); // edit mode stays on: No to quitting goes back to the work
    }
    if (askYesNo(*this, kQuitQuestion)) app.end();
}

void MainForm::Form_Unload(int& cancel) { EndProgram(cancel); }

void MainForm::EndProgram(int& cancel) {
    if (workOpen(s) && askYesNo(*this, kClosingQuestion)) {
        try {
            WriteRecord();
        } catch (const FileError&) {
            // The work is not stored: the window stays open with it.
            cancel = 1;
            throw;
        }
    }
    app.end();
}

} // namespace app
