// The record commands on the window: the buttons' Click, File > Save and
// File > Exit, and the close box. Also what the commands share.
#include "records/RecordCommands.h"

#include "platform/forms/MenuItem.h"

#include <utility>

namespace app {
using namespace records;

void EmptyRecordBoxes(MainForm& f, std::span<const std::string_view> order) {
    for (auto name : order) {
        for (const auto& field : kFields)
            if (field.box == name) f.s.RecBuf.setField(field, "");
        f.recordBox(name).setText("");
    }
}

CatalogRecord ReadAhead(MainForm& f, std::int64_t number) {
    CatalogRecord kept = f.s.RecBuf;
    f.readRecord(number); // leaves RecBuf alone when it throws
    std::swap(kept, f.s.RecBuf);
    return kept;
}

bool MainForm::SettleOpenWork() {
    if (s.EditMode != 1 && s.NewRecordMode != 1) return false;
    s.MessageText = kResetQuestion;
    const bool save = msg(s.MessageText, platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                          kAppTitle) == platform::MsgResult::Yes;
    // The write comes before the modes change: when it fails the work stays open.
    if (save) WriteRecord();
    s.EditMode = 0;
    s.NewRecordMode = 0;
    s.EntryStep = 0;
    return save;
}

void wireRecordCommands(MainForm& f) {
    const std::pair<const char*, void (MainForm::*)()> buttons[] = {
        {"cmdNext", &MainForm::cmdNext_Click},   {"cmdPrevious", &MainForm::cmdPrevious_Click},
        {"cmdReset", &MainForm::cmdReset_Click}, {"cmdNew", &MainForm::cmdNew_Click},
        {"cmdEdit", &MainForm::cmdEdit_Click},   {"cmdSave", &MainForm::cmdSave_Click},
        {"cmdDelete", &MainForm::cmdDelete_Click},
    };
    for (const auto& button : buttons)
        f.ctl(button.first).events().click = f.proc([&f, procedure = button.second](int) { (f.*procedure)(); });

    f.w.menu("mnuSave").onClick() = [&f] { f.guarded([&f] { f.mnuSave_Click(); }); };
    f.w.menu("mnuExit").onClick() = [&f] { f.guarded([&f] { f.mnuExit_Click(); }); };
    f.w.events().unload = f.proc([&f](int& cancel) { f.Form_Unload(cancel); });
}

} // namespace app
