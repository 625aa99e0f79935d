// The main window's load: from the window as designed to the state in which
// the person first meets it. Also the three small procedures that hide the
// "Your Work Has Been Saved!" label as the mouse moves on.
#include "records/Codes.h"
#include "records/ContextIDs.h"
#include "app/MainForm.h"
#include "app/ReadOnlyStart.h"
#include "records/ColorScheme.h"
#include "records/RecordFileCheck.h"
#include "records/Settings.h"
#include "records/SwitchSettings.h"
#include "ui/frmPage1Groups.h"

#include <algorithm>

namespace app {
using namespace records;

namespace {
constexpr std::int32_t kMainWindowHandle = 1;

void showSwitch(MainForm& f, const SwitchSetting& sw) {
    const std::string& word = f.s.*sw.setting;
    if (word != "YES" && word != "NO") return; // any other text leaves the box as designed
    auto& b = f.box(sw.box);
    b.setEnabled(true);
    b.setText(std::string(word == "YES" ? sw.onText : sw.offText));
    b.setEnabled(false);
}
} // namespace

std::string CountsLine(const MainState& s, std::string_view gap) {
    const std::string dash = std::string(gap) + "-    ";
    return "No. Titles  " + s.TitleCount + dash + "No. DVDS  " + s.DVDCount + dash + "No.Laser discs  " +
           s.LaserCount + dash + "No.VHS" + std::string(gap) + s.VHSCount;
}

void MainForm::Form_Load() {
    InitHelpFile(help, kMainWindowHandle, programFolder);

    for (const auto& sw : kSwitchSettings) s.*sw.setting = ReadSetting(files, 5, sw.file, kDefaultSwitch);
    for (const auto& sw : kSwitchSettings) showSwitch(*this, sw);

    for (auto name : {"cmdPrevious1", "cmdPrev20", "cmdNext20", "lblEnter"}) ctl(name).setVisible(false);
    s.BrowseMode = 0;
    s.NextBlocked = 0;

    for (const auto& setting : kColorSettings) {
        s.*setting.loaded = ReadSetting(files, 4, setting.file, std::to_string(setting.fallback));
        s.DialogColor = ColorFromText(s.*setting.loaded, setting.fallback);
        ApplyColor(*this, setting.target, s.DialogColor, ColorPass::Startup);
    }

    s.ListGuard = 0;

    if (s.ViewKind == 0) {
        ctl("lblHead").setCaption(NewRecordHint());
        s.TitleCount = ReadIndexCount(files, 3, std::string(kTitleCountFile), std::string(kTitleIndexFile));
        s.LaserCount = ReadIndexCount(files, 3, std::string(kLaser.countFile), std::string(kLaser.indexFile));
        s.VHSCount = ReadIndexCount(files, 3, std::string(kVhs.countFile), std::string(kVhs.indexFile));
        s.DVDCount = ReadIndexCount(files, 3, std::string(kDvd.countFile), std::string(kDvd.indexFile));
        ctl("lblsorted").setCaption(CountsLine(s, " "));
        s.ViewKind = 1;
        s.CopyDeclined = 0;

        for (auto grid : {"Text1", "Text2", "Text3"})
            for (auto* c : w.array(grid)) c->setVisible(false);
        for (auto name : {"List1", "List2", "List3", "List4", "List5", "List6", "lblSelect", "lblSave"})
            ctl(name).setVisible(false);
        for (const auto& pair : ui::Page2Set) {
            ctl(pair.box.name, pair.box.index).setVisible(false);
            ctl(pair.label.name, pair.label.index).setVisible(false);
        }
        w.option("optNotesoff").setValue(true);

        s.FileNumber = 1;
        s.CurrentRecord = 1;
        // The start opened the file and judged it, or told the person why it
        // cannot be opened or read (it is closed then, and no record shows).
        // A file made here is held as one found at the start is, so that a
        // copy onto this folder from elsewhere never replaces it.
        if (!files.isOpen(s.FileNumber) && !files.readOnly())
            if (const std::string told = MakeRecordFile(*this, s.FileNumber); !told.empty()) notice(told);
        if (files.isOpen(s.FileNumber)) {
            try {
                readRecord(1);
            } catch (const FileError& e) {
                notice(e.what());
            }
        }
        const RecordFileShape shape = CheckRecordFile(files.lof(s.FileNumber), s.RecBuf.bytes());
        s.RecordCount = std::max<std::int64_t>(shape.records, 1);
        ShowRecord();
        w.show();
        ctl("cmdSave").setFocus();
        ctl("txtCassNo").setEnabled(true);
    }

    s.QuickStartSetting = ReadSetting(files, 3, "Fo1", kDefaultSwitch);
    if (auto* quickStart = app.findWindow("frmQuickStart")) {
        if (s.QuickStartSetting == "YES") quickStart->show();
        else if (s.QuickStartSetting == "NO") quickStart->setVisible(false);
    }
}

void wireStartup(MainForm& f) {
    f.w.events().load = [&f] { f.guarded([&f] { f.Form_Load(); }); };
    f.w.events().mouseMove = [&f](int, int, int, int) {
        f.guarded([&f] {
            f.w.setHelpContextId(f.s.NotesPageShown == 0 ? 150 : 180);
            f.ctl("lblSave").setVisible(false);
        });
    };
    f.ctl("lblsorted").events().mouseDown = f.proc([&f](int, int, int, int, int) { f.ctl("lblSave").setVisible(false); });
    // The toolbar's mouse-move: passing over the buttons' strip hides it too.
    f.ctl("Toolbar1").events().mouseMove = f.proc([&f](int, int, int, int, int) { f.ctl("lblSave").setVisible(false); });
}

} // namespace app
