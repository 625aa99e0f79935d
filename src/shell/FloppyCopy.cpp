#include "shell/FloppyCopy.h"

#include "platform/disk/OwnErrors.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/FileListBox.h"
#include "platform/clock/DateFormat.h"
#include "platform/text/VbText.h"
#include "records/CatalogRecord.h"
#include "records/RecordCommands.h"
#include "ui/SmallWindows.h"

#include <cerrno>
#include <filesystem>
#include <utility>

namespace shell {

namespace {

constexpr const char* kNoDiskMessage =
    "There is no disk in floppy drive, or wrong drive was selected. Insert disk and click ok.";
constexpr const char* kLineBreak = "\n\r";
constexpr int kRecordFileNumber = 1;

// How a failure of the check or the copy is answered. Held: the file on
// the disk is a catalogue that a running copy of the program holds, or may
// be (whether one does could not be told), or one came to stand there while
// the copy was written.
enum class Outcome { Done, NotFound, InvalidArgument, Held, Other };

Outcome kindOf(const platform::FileStatus& st) {
    if (st) return Outcome::Done;
    if (st.osError == ENOENT) return Outcome::NotFound;
    if (st.osError == EINVAL) return Outcome::InvalidArgument;
    if (st.osError == EWOULDBLOCK || st.osError == platform::disk::kHoldUntold ||
        st.osError == platform::disk::kAppearedMeanwhile)
        return Outcome::Held;
    return Outcome::Other;
}

} // namespace

class CopyWindow {
public:
    CopyWindow(app::MainForm& main, forms::Window& w, platform::Drives& drives)
        : main_(main), w_(w), drives_(drives) {}

    void wire();
    void mnuCopy_Click();

private:
    forms::DirListBox& dir(const char* name) const { return static_cast<forms::DirListBox&>(w_.control(name)); }
    forms::FileListBox& fileList(const char* name) const {
        return static_cast<forms::FileListBox&>(w_.control(name));
    }
    forms::DriveListBox& drives() const { return static_cast<forms::DriveListBox&>(w_.control("Drive1")); }
    app::MainState& s() const { return main_.s; }

    void closeRecordFile();
    void openRecordFile();

    void Form_Load();
    void Drive1_Change();
    Outcome check();
    Outcome copyFile();
    Outcome askReplace(std::time_t targetTime, std::int64_t targetSize);
    Outcome askCopy();
    bool agreed(const std::string& question, platform::MsgIcon icon);
    void newStart();
    bool toldNothingCopied(const platform::FileStatus& status);

    app::MainForm& main_;
    forms::Window& w_;
    platform::Drives& drives_;
    std::time_t sourceTime_ = 0;
    std::string targetFile_; // where the floppy's copy lies on this machine
    // The copy found the catalogue replaced or changed and said so.
    bool heldFileTold_ = false;
};

// A catalogue that start-up opened read-only stays read-only when it comes
// back: the file table refuses its writes, whichever number it is open as.
void CopyWindow::closeRecordFile() { main_.files.close(kRecordFileNumber); }

// The file comes back as it is: one moved away while the window was up is
// not made anew, empty, in its place. Only the very file the program holds
// comes back writable: another put under its name meanwhile (a restore, a
// copy from elsewhere) was never judged, so the catalogue turns read-only
// and the person is told now, not at the next Save.
void CopyWindow::openRecordFile() {
    auto& files = main_.files;
    // Said once: a copy that found the file replaced or changed told it.
    const bool heldFileTold = std::exchange(heldFileTold_, false);
    if (files.isOpen(kRecordFileNumber)) return;
    if (auto st = files.openRandom(kRecordFileNumber, records::kRecordFile,
                                   static_cast<int>(records::kRecordLength), platform::FileTable::Missing::ReadsEmpty);
        !st) {
        // A folder unsearchable for a moment must not leave the records
        // closed for the rest of the run.
        files.openAgainAtNextUse(kRecordFileNumber, records::kRecordFile, static_cast<int>(records::kRecordLength),
                                 platform::FileTable::Missing::ReadsEmpty);
        main_.notice("The catalogue file cannot be opened again.\r\n" + st.message +
                     "\r\nIt is opened again at the next step that reads or saves a film.");
    } else if (auto held = files.heldFileStands(records::kRecordFile, platform::HeldFiles::When::BeforeARead);
               !held) {
        // Nothing is being written as the window goes: the words refuse no write.
        if (!heldFileTold) main_.notice(held.message);
    } else if (!files.exists(records::kRecordFile)) {
        // A run that holds no file (a read-only one) opened an empty stand-in.
        main_.notice(std::string("The catalogue file \"") + records::kRecordFile +
                     "\" is no longer in its folder, and none is made in its place: none of its films can be shown "
                     "until it is back.\r\n" +
                     platform::filewords::putBackBeforeStarting(records::kRecordFile));
    }
}

void CopyWindow::mnuCopy_Click() {
    closeRecordFile();
    w_.show(true);
}

void CopyWindow::Form_Load() {
    closeRecordFile();
    s().CopyDeclined = 0;
    w_.control("Dir2").setVisible(false);
    w_.control("File2").setVisible(false);
    dir("Dir1").setPath(main_.files.folder());
    dir("Dir2").setPath(main_.files.folder());
    fileList("File1").setPattern("*.dat");
    fileList("File1").setPath(dir("Dir1").path());
    for (auto name : {"lblCopy3", "lblCopy4", "lblCopy5", "lblCopy7"}) w_.control(name).setVisible(false);
    drives().setEnabled(false);
}

void CopyWindow::Drive1_Change() {
    closeRecordFile();
    if (s().CopyDeclined == 1) return;

    const std::string name = fileList("File1").fileName();
    s().CopyDrive = platform::UCase(drives().drive());
    // Judged before anything is asked, so that no question describes a file
    // the copy would not send.
    if (!name.empty() &&
        toldNothingCopied(main_.files.heldFileStands(name, platform::HeldFiles::When::BeforeARead)))
        return;
    std::int64_t sourceSize = 0;
    // The name is looked up in the catalogue's folder, whatever the folder
    // list shows; a name that is not there is said so, not copied.
    if (name.empty() || !main_.files.fileDateTime(name, sourceTime_, sourceSize)) {
        main_.notice(name.empty() ? "Click on the file to copy first."
                                  : "\"" + name + "\" is not in the catalogue's folder: choose a file there.");
        return;
    }
    s().CopySourceName = name;
    s().CopySourceDate = platform::DateTimeText(platform::LocalDateTime(sourceTime_));
    const std::string trimmed = platform::Trim(name);
    s().CopyTargetPath = s().CopyDrive == "A:"   ? "A:\\" + trimmed
                         : s().CopyDrive == "B:" ? "B:\\" + trimmed
                                                 : name;

    for (;;) {
        Outcome outcome = check();
        if (outcome == Outcome::NotFound) outcome = askCopy();
        if (outcome == Outcome::Done) return;
        const auto answer = main_.msg(kNoDiskMessage, platform::MsgButtons::OkCancel, platform::MsgIcon::Exclamation);
        if (answer == platform::MsgResult::Cancel) {
            // Giving up: the window goes, the record file comes back.
            w_.unload();
            return;
        }
        if (outcome == Outcome::InvalidArgument) {
            newStart();
            return;
        }
    }
}

// Looks for the file on the floppy and asks the question that fits.
Outcome CopyWindow::check() {
    const std::string& drive = s().CopyDrive;
    // Only A: and B: are floppy drives; any other drive is a wrong choice.
    if (drive != "A:" && drive != "B:") return Outcome::InvalidArgument;
    auto root = drives_.root(drive[0]);
    if (!root) return Outcome::Other; // no disk in the drive
    targetFile_ = (std::filesystem::path(*root) / platform::Trim(s().CopySourceName)).string();
    std::time_t targetTime = 0;
    std::int64_t targetSize = 0;
    const Outcome found = kindOf(main_.files.fileDateTime(targetFile_, targetTime, targetSize));
    if (found != Outcome::Done) return found;
    return askReplace(targetTime, targetSize);
}

// A catalogue held on the disk is not replaced: the copy says so and the
// window goes, as after No.
Outcome CopyWindow::copyFile() {
    const auto target = std::filesystem::path(targetFile_).parent_path() / s().CopySourceName;
    const platform::FileStatus status = main_.files.fileCopy(s().CopySourceName, target.string());
    // Found as the copy read it, or the file could not be read.
    if (toldNothingCopied(status)) return Outcome::Held;
    const Outcome copied = kindOf(status);
    if (copied != Outcome::Held) return copied;
    if (status.osError == platform::disk::kHoldUntold)
        main_.notice("\"" + s().CopyTargetPath + "\" was not replaced.\r\n" + status.message + ".");
    else if (status.osError == platform::disk::kAppearedMeanwhile)
        main_.notice("A file appeared at \"" + s().CopyTargetPath +
                     "\" while it was copied, and nothing was replaced.");
    else
        main_.notice("\"" + s().CopyTargetPath +
                     "\" is open in another copy of the program, so it was not replaced. Close the program there, "
                     "then copy again.");
    w_.unload();
    return Outcome::Held;
}

// The catalogue was replaced, moved away or changed from outside (what
// stands there is not the catalogue the program holds), or the file to copy
// could not be opened or read: no disk would mend either, so the no-disk
// message would mislead. Said once, and the window goes.
bool CopyWindow::toldNothingCopied(const platform::FileStatus& status) {
    const bool heldFileGone = platform::heldFileGone(status);
    if (!heldFileGone && !status.onTheSource) return false;
    main_.notice("Nothing was copied to drive " + s().CopyDrive.substr(0, 1) + ".\r\n" + status.message);
    heldFileTold_ = heldFileGone;
    w_.unload();
    return true;
}

Outcome CopyWindow::askReplace(std::time_t targetTime, std::int64_t targetSize) {
    auto describe = [](const std::string& name, std::time_t when, std::int64_t size) {
        const platform::DateTime local = platform::LocalDateTime(when);
        return platform::UCase(name) + " was created or last modified on " + platform::LongDate(local) + " at " +
               platform::TimeAmPm(local) + ". Its size is " + std::to_string(size) + " bytes. ";
    };
    const std::string twoBreaks = std::string(kLineBreak) + kLineBreak;
    const std::string question =
        "               REPLACE CURRENT FILE ON DRIVE \"" + s().CopyDrive + "\"" + twoBreaks +
        describe(s().CopyTargetPath, targetTime, targetSize) +
        " To replace this file with the one below, click \"Yes\" or quit click \"No\"." + twoBreaks +
        "    WITH CURRENT FILE ON \"HARD DISK\"" + twoBreaks +
        describe(s().CopySourceName, sourceTime_, main_.files.fileLen(s().CopySourceName));
    if (!agreed(question, platform::MsgIcon::None)) return Outcome::Done;
    if (Outcome copied = copyFile(); copied != Outcome::Done) return copied == Outcome::Held ? Outcome::Done : copied;
    // Hidden, not closed: the next Copy Files shows the window as it is left.
    w_.hide();
    fileList("File1").refresh();
    openRecordFile();
    return Outcome::Done;
}

Outcome CopyWindow::askCopy() {
    s().MessageText = "Do you want to copy " + s().CopySourceName + " to Drive " + s().CopyDrive + " hit Yes, or No ";
    if (!agreed(s().MessageText, platform::MsgIcon::Question)) return Outcome::Done;
    if (Outcome copied = copyFile(); copied != Outcome::Done) return copied == Outcome::Held ? Outcome::Done : copied;
    w_.unload();
    return Outcome::Done;
}

// Asks a copy question; No closes the window and declines every further
// drive change until it is loaded again.
bool CopyWindow::agreed(const std::string& question, platform::MsgIcon icon) {
    if (main_.msg(question, platform::MsgButtons::YesNo, icon, app::kAppTitle) == platform::MsgResult::Yes)
        return true;
    s().CopyDeclined = 1;
    w_.unload();
    return false;
}

// The window starts over in its first state, saying "Try Again!".
void CopyWindow::newStart() {
    w_.hide();
    w_.unload();
    w_.load();
    fileList("File1").refresh();
    openRecordFile();
    w_.show(true);
    w_.control("lblCopy7").setVisible(true);
    w_.control("lblCopy5").setVisible(true);
}

void CopyWindow::wire() {
    auto& m = main_;
    m.w.menu("mnuCopy").onClick() = [this] { main_.guarded([this] { mnuCopy_Click(); }); };
    w_.events().load = [this] { main_.guarded([this] { Form_Load(); }); };
    w_.events().unload = [this](int&) { main_.guarded([this] { openRecordFile(); }); };
    w_.control("Dir1").events().change = m.proc([this](int) { fileList("File1").setPath(dir("Dir1").path()); });
    w_.control("Dir2").events().change = m.proc([this](int) { fileList("File2").setPath(dir("Dir2").path()); });
    auto fileChosen = [this](int) {
        w_.control("lblCopy3").setVisible(true);
        drives().setEnabled(true);
    };
    w_.control("File1").events().click = m.proc(fileChosen);
    w_.control("File1").events().dblClick = m.proc(fileChosen);
    w_.control("Drive1").events().gotFocus = m.proc([this](int) {
        w_.control("lblCopy4").setVisible(true);
        w_.control("lblCopy5").setVisible(true);
    });
    w_.control("Drive1").events().lostFocus = m.proc([this](int) { drives().refresh(); });
    w_.control("Drive1").events().change = m.proc([this](int) { Drive1_Change(); });
}

std::shared_ptr<CopyWindow> addCopyWindow(app::MainForm& main, platform::Drives& drives) {
    auto copy = std::make_shared<CopyWindow>(main, main.app.addWindow(ui::frmCopyDef()), drives);
    copy->wire();
    return copy;
}

} // namespace shell
