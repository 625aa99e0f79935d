#pragma once
// The main window `frmPage1` and the procedures of its module: the shared
// procedures other parts call (ShowRecord, WriteRecord, the record commands,
// the page switches) are members; each area wires its own event procedures
// in a file of its own (see the wire* functions at the end).

#include "platform/dialogs/Dialogs.h"
#include "platform/files/FileTable.h"
#include "platform/forms/Application.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Window.h"
#include "platform/help/HelpSystem.h"
#include "app/MainState.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace app {

// A read or write of a data file failed. Raised where the failure happens;
// the outermost event procedure catches it, tells the person and ends the
// command there, so nothing after the failing step runs.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The failure of a read of record `number` of the record file.
FileError RecordReadError(std::int64_t number, const platform::FileStatus& st);

// What the main window calls of the sorting, browsing and search procedures.
// installBrowseServices puts in the views and the genre search as the window
// is made; the program puts in the automatic save and sort.
struct BrowseServices {
    std::function<void()> mnuByTitle_Click, mnuByDVD_Click, mnuByLaser_Click, mnuByVHS_Click;
    std::function<void()> mnuFindGenre_Click;
    std::function<void()> txtRatings_LostFocus; // the automatic save and sort (browse/AutoSaveSort)
};

class MainForm {
public:
    MainForm(forms::Application& app, platform::FileTable& files, platform::HelpSystem& help,
             std::string programFolder);

    forms::Application& app;
    platform::FileTable& files;
    platform::HelpSystem& help;
    const std::string programFolder;
    forms::Window& w;
    MainState s;
    BrowseServices browse;

    // Controls by name.
    forms::TextBox& box(std::string_view name, int index = -1) const { return w.textBox(name, index); }
    forms::ListBox& list(std::string_view name) const { return w.listBox(name); }
    forms::Control& ctl(std::string_view name, int index = -1) const { return w.control(name, index); }
    // A record box by name: the star boxes are control-array elements
    // (txtStar1 element 0, txtStar2 to txtStar6 element 1 of theirs).
    forms::TextBox& recordBox(std::string_view name) const;
    forms::TextBox& fieldBox(const records::FieldSpec& f) const { return recordBox(f.box); }

    // Message boxes; an empty title shows the application's title.
    platform::MsgResult msg(const std::string& text, platform::MsgButtons buttons = platform::MsgButtons::Ok,
                            platform::MsgIcon icon = platform::MsgIcon::None, const std::string& title = {});
    void notice(const std::string& text, const std::string& title = {}) {
        msg(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, title);
    }
    void beep();

    // Runs an event procedure: a FileError ends it with a message.
    void guarded(const std::function<void()>& procedure);
    // An event procedure for ControlEvents, run through guarded().
    template <class F> auto proc(F fn) {
        return [this, fn](auto&&... args) { guarded([&] { fn(args...); }); };
    }

    // Record file (file number 1).
    void readRecord(std::int64_t number); // into RecBuf; throws FileError
    void WriteRecord();                   // throws FileError

    void ShowRecord();
    // The window caption and the head label for the view word in ViewMode
    // (ViewKind 0: the new-record hint), as ShowRecord sets them.
    void ShowViewTexts();
    void NoOp() {}

    // Pages of fields.
    void optNotesoff_Click();
    void optnoteson_Click();

    // Record commands.
    void cmdEdit_Click();
    void cmdSave_Click();
    void cmdReset_Click();
    void cmdNew_Click();
    void cmdDelete_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void mnuSave_Click();
    void mnuExit_Click();
    void Form_Unload(int& cancel);
    // Ends the program, asking first about open work (Yes writes it, No
    // drops it). A write that fails sets cancel and leaves the program
    // running with the work open. Every way of ending the program goes here.
    void EndProgram(int& cancel);
    // Open work (EditMode or NewRecordMode 1) is settled before another
    // record is shown: Reset's unsaved-work question, Yes writes it to its
    // own record, No drops it; either way edit and entry mode end. Returns
    // whether it wrote. A failing write throws and leaves the work open.
    bool SettleOpenWork();

    // Start-up.
    void Form_Load();

    // A read-only catalogue (decided as the program starts) writes nothing
    // into its folder; the file table refuses each write. A command that
    // would ask the person something first, or run long, ends before it
    // starts: a FileError that says `what` did not happen and why. Nothing
    // when the catalogue may be written.
    void refuseIfReadOnly(const std::string& what) const;

    // The edit guard: the notice "Hit edit to change." titled `title`.
    void editGuardNotice(const std::string& title);

private:
    int depth_ = 0;
};

// The head label's hint while no view is up.
std::string NewRecordHint();
// The counts line of the four count files; `gap` stands before each dash
// and after "No.VHS" (one blank at start-up, two after a sort run).
std::string CountsLine(const MainState& s, std::string_view gap);

// Each area's event procedures, wired onto the window's controls.
void wireStartup(MainForm& f);
void wirePages(MainForm& f);
void wireHelpTopics(MainForm& f);
void wireRecordCommands(MainForm& f);
void wireFields(MainForm& f);
// The alphabetical views and the genre search in BrowseServices.
void installBrowseServices(MainForm& f);

} // namespace app
