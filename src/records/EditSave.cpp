// Edit opens the shown record for changes; Save (the button and File > Save)
// writes it while edit mode is on and brings the window back to browsing.
// Save is also how Reset, Delete's No and the automatic save return to
// browsing, so what it does depends only on the modes its caller leaves.
#include "records/RecordCommands.h"

#include <array>

namespace app {
using namespace records;

namespace {
// The boxes Save sets back to centred; the others never leave it.
constexpr std::array<std::string_view, 30> kCentredAfterSave{
    "txtTitle",    "txtColor1", "txtLetter", "txtCLV1",  "txtFormat",   "txtDirector",
    "txtStar1",    "txtStar2",  "txtStar3",  "txtStar4", "txtStar5",    "txtStar6",
    "txtLabel",    "txtNumReel", "txtTime",  "txtYear",  "txtProducer", "txtCinematographer",
    "txtChoreography", "txtMusic", "txtSetDirection", "txtAwards", "txtWritten", "txtCostume",
    "txtSound",    "txtPackage", "txtPurchase", "txtCost", "txtRating", "txtRatings",
};

std::string editNote() { return "\r\n\r\n" + std::string(10, ' ') + "Save Work When Finished!"; }
std::string thankYouText() { return "\n\rThank You ! Your work has been saved.\n\rYou are being returned to page 1."; }

} // namespace

void MainForm::cmdEdit_Click() {
    w.setHelpContextId(270);
    if (s.ListGuard == 1 || s.ListGuard == 2) return;
    // Before anything is typed: a change made here could not be kept.
    refuseIfReadOnly("no film can be changed");
    // Showing the record again would put RecBuf over what is being typed.
    const bool keepTypedWork = s.EditMode == 1 || s.NewRecordMode == 1;

    ctl("lblHead").setVisible(false);
    ctl("lblSave").setVisible(false);
    s.EditMode = 1;
    for (auto name : {"cmdNext", "cmdPrevious", "cmdDelete"}) ctl(name).setEnabled(false);
    ctl("lblNotes1").setVisible(false);
    if (keepTypedWork) ctl("txtCassNo").setEnabled(true);
    else ShowRecord();

    const std::string& format = box("txtFormat").text();
    if (format == "Laser" || format == "DVD") ctl("txtCassNo").setEnabled(false);
    if (format == "VHS") ctl("txtCassNo").setEnabled(true);
    ctl("txtCLV1").setVisible(true);
    ctl("txtColor1").setVisible(true);
    ctl("lblSorting").setCaption(editNote());
    ctl("lblSorting").setVisible(true);
}

void MainForm::cmdSave_Click() {
    w.setHelpContextId(220);
    // The write comes first: when it fails, nothing below has told the
    // person the work is saved, and the work stays open as it was.
    const bool writing = s.EditMode == 1;
    if (writing) WriteRecord();

    for (auto list : {"List4", "List5", "List6"}) ctl(list).setVisible(false);
    ctl("cmdPrevious").setEnabled(true);
    if (writing) ctl("lblSave").setVisible(true);
    if (s.NotesPageShown == 1)
        for (auto name : {"txtGenre", "txtGenreList", "txtCLV1"}) ctl(name).setVisible(false);
    if (s.NewRecordMode == 1) {
        ctl("lblSorting").setCaption(thankYouText());
        s.NotesPageShown = 0;
        optNotesoff_Click();
    }
    s.CountDrop = 0;
    s.NewRecordMode = 0;
    s.EditMode = 0;
    s.EntryStep = 0;
    for (auto name : kCentredAfterSave) recordBox(name).setAlignment(forms::Alignment::Center);
    ctl("lblSorting").setVisible(false);
    ShowRecord();
    for (auto name : {"cmdNext", "cmdPrevious", "cmdDelete"}) ctl(name).setEnabled(true);
    ctl("lblHead").setVisible(true);
    if (s.ViewKind == 0) ctl("lblHead").setCaption(NewRecordHint());
}

void MainForm::mnuSave_Click() { cmdSave_Click(); }

} // namespace app
