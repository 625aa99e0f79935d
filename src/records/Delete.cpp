// Delete blanks the shown record in place after a confirmation: the file
// keeps its length and every other record its number, and the blank slot is
// the first that New will take.
#include "records/RecordCommands.h"

#include <array>
#include <vector>

namespace app {
using namespace records;

namespace {
constexpr const char* kDeleteQuestion =
    "Are you sure you want to DELETE this record? This file will be removed permanently!!";
constexpr const char* kDeletedNote = "               This Record Has Been Deleted!                         "
                                     "To Write a New Record Click The New Button or Alt W ";

// What Delete changes on the window through Edit before it writes, kept so
// that a write that fails can put the window back as it was.
class WindowBeforeDelete {
public:
    explicit WindowBeforeDelete(MainForm& f)
        : f_(f), editMode_(f.s.EditMode), newRecordMode_(f.s.NewRecordMode), entryStep_(f.s.EntryStep),
          viewMode_(f.s.ViewMode), sortingCaption_(f.ctl("lblSorting").caption()) {
        for (auto name : kTouched) looks_.push_back({f.ctl(name).visible(), f.ctl(name).enabled()});
    }
    void restore() const {
        f_.s.EditMode = editMode_;
        f_.s.NewRecordMode = newRecordMode_;
        f_.s.EntryStep = entryStep_;
        f_.s.ViewMode = viewMode_;
        f_.ctl("lblSorting").setCaption(sortingCaption_);
        for (std::size_t i = 0; i < kTouched.size(); ++i) {
            f_.ctl(kTouched[i]).setVisible(looks_[i].visible);
            f_.ctl(kTouched[i]).setEnabled(looks_[i].enabled);
        }
    }

private:
    static constexpr std::array<std::string_view, 10> kTouched{
        "cmdNext", "cmdPrevious", "cmdDelete", "lblHead", "lblSave", "lblNotes1", "lblSorting",
        "txtCassNo", "txtCLV1", "txtColor1",
    };
    struct Look {
        bool visible, enabled;
    };
    MainForm& f_;
    int editMode_, newRecordMode_, entryStep_;
    std::string viewMode_;
    std::string sortingCaption_;
    std::vector<Look> looks_;
};
} // namespace

void MainForm::cmdDelete_Click() {
    w.setHelpContextId(300);
    if (s.ListGuard == 2) return;
    refuseIfReadOnly("the film was not deleted");
    const WindowBeforeDelete before(*this);
    cmdEdit_Click();
    const bool confirmed = msg(kDeleteQuestion, platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                               kAppTitle) == platform::MsgResult::Yes;
    if (confirmed) {
        // The slot is blanked on disk before the page is emptied, so a write
        // that fails leaves the record shown and stored as it was.
        s.IndexRecNo = s.CurrentRecord;
        const CatalogRecord blank;
        const platform::FileStatus st = files.put(s.FileNumber, s.CurrentRecord == 0 ? 1 : s.CurrentRecord, blank.bytes());
        if (!st && !st.inFile) {
            before.restore();
            throw FileError("The record could not be deleted.\r\n" + st.message);
        }
        // The slot is blank in the file: the delete goes on, what a look
        // after the write found (or the keeping in doubt) said.
        if (!st) notice(st.message);
        // Each field is blanked with its box, so that no Change procedure
        // (CAV/CLV puts the stored value back) refills a box from the record
        // being deleted and WriteRecord stores it again.
        EmptyRecordBoxes(*this, kClearOrder);
        if (st || st.written) {
            WriteRecord();
        } else {
            // The file the blank went into may no longer be the catalogue, or
            // cannot be looked at: it is not written again.
            s.RecBuf = blank;
            if (s.CurrentRecord == 0) s.CurrentRecord = 1;
        }
        for (auto name : {"txtLetter", "txtFormat", "txtCLV1", "txtRating"}) box(name).setText("");
        ctl("lblSorting").setCaption(kDeletedNote);
        s.EditMode = 0;
        s.NewRecordMode = 0;
        s.EntryStep = 0;
        return;
    }

    s.ViewMode.clear();
    try {
        cmdSave_Click();
    } catch (const FileError&) {
        before.restore();
        throw;
    }
    w.show();
    ShowRecord();
}

} // namespace app
