// New: picks the record number the new film will take (the first free slot,
// else the number after the last record), blanks the page and starts the
// guided entry on page 1. Nothing is written until Save or the automatic save.
#include "records/RecordCommands.h"

#include "platform/forms/OptionButton.h"
#include "platform/text/VbText.h"

namespace app {
using namespace records;

namespace {
struct Slot {
    std::int64_t number = 1;
    std::int64_t recordCount = 1; // RecordCount once the slot is taken
    bool shortcut = false;        // record 1 of a file counted as holding at most one record
};

// Reads the file only, so a failing read leaves everything as it was. There
// is no list of free slots: each New scans from record 1.
Slot chooseSlot(MainForm& f) {
    const auto& s = f.s;
    if (s.RecordCount <= 1) {
        // A record past the end of the file reads as blanks, so an empty
        // file counts as record 1 free.
        if (ReadAhead(f, 1).isFree()) return {1, s.RecordCount, s.RecordCount == 1};
        return {2, 2, false};
    }
    for (std::int64_t n = 1;; ++n) {
        if (ReadAhead(f, n).isFree()) return {n, s.RecordCount, false};
        if (n == s.RecordCount) {
            const std::int64_t appended = s.RecordCount + 1 - s.CountAhead;
            return {appended, appended, false};
        }
    }
}
} // namespace

void MainForm::cmdNew_Click() {
    w.setHelpContextId(230);
    if (s.BrowseMode > 0) return;
    // Before anything is typed: a film entered here could not be kept.
    refuseIfReadOnly("no film can be added");
    SettleOpenWork();
    s.FileNoText.clear();
    const Slot slot = chooseSlot(*this);

    ctl("lblSave").setVisible(false);
    box("txtRating").setText("");
    ctl("cmdPrevious").setEnabled(false);
    ctl("cmdNext").setEnabled(false);
    s.EditMode = 1;
    s.NewPending = 1;
    s.NewRecordMode = 1;
    s.EntryStep = 1;
    s.RowMatched = 0;
    s.RecordCount = slot.recordCount;

    // The fields are blanked with their boxes: RecBuf can still hold the
    // values of the film shown before (CAV/CLV above all, which its box puts
    // back from the record), and none of them may pass into the new film.
    if (!slot.shortcut) {
        s.CurrentRecord = slot.number;
        EmptyRecordBoxes(*this, kNewClearOrder);
        ShowRecord();
    }
    s.CurrentRecord = slot.number;
    EmptyRecordBoxes(*this, kNewClearOrder);

    // Page 1 must come up even when its option is already selected, which
    // by itself would run nothing.
    if (auto& page1 = w.option("optNotesoff"); page1.value()) optNotesoff_Click();
    else page1.setValue(true);
    s.NotesPageShown = 0;
    ctl("txtTitle").setFocus();

    w.setCaption("Reelkeep Record Vantor Edition" + platform::Str(s.CurrentRecord) + "/" +
                 platform::Str(s.RecordCount));
    ctl("txtCLV1").setVisible(true);
    ctl("txtColor1").setVisible(true);
    ctl("lblSorting").setCaption(std::string("You are inputting onto page 1. ") + "  " +
                                 "When all entries on this page are complete,  page 2  will come up automatically.");
    ctl("lblSorting").setVisible(true);
    ctl("lblHead").setCaption("");
}

} // namespace app
