#include "shell/StartupWindows.h"

#include "platform/forms/CheckBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/ScopeGuard.h"
#include "shell/FlagFiles.h"
#include "ui/SmallWindows.h"

#include <functional>
#include <memory>
#include <utility>

namespace shell {

namespace {

constexpr const char* kFeaturesFlag = "Fo";
constexpr const char* kQuickStartFlag = "Fo1";

struct Windows {
    app::MainForm& main;
    forms::Window& opener;
    forms::Window& info;
    forms::Window& quick;
};

// A read that fails leaves the word as it was: the step is skipped.
void readFlag(app::MainForm& f, const char* name, std::string& into) {
    if (auto word = ReadWord(f, kFlagFileNumber, name)) into = *word;
}

Windows windowsOf(app::MainForm& main) {
    return {main, main.app.window("frmOpener"), main.app.window("frmInfo"), main.app.window("frmQuickStart")};
}

void endProgram(app::MainForm& main) {
    int cancel = 0;
    main.EndProgram(cancel);
}

// After the features window: the quick-start window when its switch says
// YES, the main window when it says NO, nothing new for any other word.
void followQuickStartSwitch(const Windows& w) {
    auto& s = w.main.s;
    readFlag(w.main, kQuickStartFlag, s.QuickStartSetting);
    if (s.QuickStartSetting == "YES") {
        w.quick.show();
    } else if (s.QuickStartSetting == "NO") {
        w.quick.setVisible(false);
        w.main.w.show();
    }
}

void info_Load(const Windows& w) {
    auto& s = w.main.s;
    readFlag(w.main, kFeaturesFlag, s.FeaturesScreenSetting);
    followQuickStartSwitch(w);
}

void Command1_Click(const Windows& w) {
    auto& s = w.main.s;
    readFlag(w.main, kQuickStartFlag, s.QuickStartSetting);
    if (s.QuickStartSetting == "NO") {
        // The features window stays open behind the main window.
        w.quick.setVisible(false);
        w.main.w.show();
        return;
    }
    w.quick.setVisible(true);
    w.info.setVisible(false);
}

// The features option and the quick-start check box switch their window off
// from the next start, and show marked only once that switch is written:
// after a refused or failed write the control goes back to unmarked rather
// than show a setting that was not kept. write() writes the switch, settle()
// unmarks the control unless it was kept; the control's Click settles it, as
// the Click runs once the control is marked. The check box writes in its
// Click. The option writes in its mouse press, which its click and its
// access key alike deliver before the selection that marks it and runs its
// Click; pressed again once marked, it runs no Click and stays marked: its
// switch was kept before.
class SwitchOff {
public:
    SwitchOff(const char* flag, const char* what, std::function<void()> unmark)
        : flag_(flag), what_(what), unmark_(std::move(unmark)) {}

    // Writes "NO" into the switch's flag file. A refusal ends the command, as
    // it ends every refused command, with the write not kept.
    void write(app::MainForm& f) {
        kept_ = false;
        kept_ = WriteWordOrTell(f, flag_, "NO", what_);
    }
    // Unmarks the control unless its last write was kept.
    void settle() const {
        if (!kept_) unmark_();
    }

private:
    const char* flag_;
    const char* what_; // what a refusal says did not happen
    std::function<void()> unmark_;
    bool kept_ = true;
};

void option1_MouseDown(const Windows& w, SwitchOff& option) {
    option.write(w.main);
    followQuickStartSwitch(w);
}

void option1_Click(const SwitchOff& option) { option.settle(); }

void quick_Load(const Windows& w) {
    auto& s = w.main.s;
    if (auto word = ReadWord(w.main, kFlagFileNumber, kQuickStartFlag)) {
        s.QuickStartSetting = *word;
    } else if (!w.main.files.readOnly()) {
        // An unreadable switch is put back on: the window shows. One that
        // cannot be put back is told like any setting not saved (the window
        // shows all the same); a read-only catalogue's folder is not written,
        // and nobody asked for the repair, so nothing is said.
        WriteWordOrTell(w.main, kQuickStartFlag, "YES", "the quick-start window was not switched on");
    }
    w.quick.setVisible(false);
    if (s.QuickStartSetting == "YES") {
        w.quick.setVisible(true);
        w.main.w.show();
        return;
    }
    if (s.QuickStartSetting != "NO") {
        w.quick.setVisible(true);
        w.info.setVisible(false);
    }
}

void cmdContinue_Click(const Windows& w) {
    w.quick.setVisible(false);
    w.main.w.show();
}

// Ticked or cleared, the box switches the window off from the next start. It
// is settled however the Click ends: a refusal ends it in the write.
void Check1_Click(const Windows& w, SwitchOff& box) {
    const platform::OnExit settle([&box] { box.settle(); });
    box.write(w.main);
}

} // namespace

void cmdStart_Click(app::MainForm& main) {
    const Windows w = windowsOf(main);
    auto& s = main.s;
    // Once the main window is up, Start only brings it to the front: the work
    // and the view open there go on untouched.
    if (main.w.loaded()) {
        main.w.show();
        return;
    }
    s.EditMode = 0;
    main.files.close(2);
    readFlag(main, kFeaturesFlag, s.FeaturesScreenSetting);
    if (s.FeaturesScreenSetting == "NO") {
        readFlag(main, kQuickStartFlag, s.QuickStartSetting);
        if (s.QuickStartSetting == "NO") {
            w.quick.setVisible(false);
        } else {
            // "YES", and any other word too: the quick-start window leads on,
            // so that Start never leaves the person with no way forward.
            w.quick.show();
            return;
        }
    }
    if (s.FeaturesScreenSetting != "NO") {
        w.info.show();
        w.opener.setVisible(false);
    }
    if (s.QuickStartSetting == "NO" && s.FeaturesScreenSetting == "NO") main.w.show();
}

void addStartupWindows(app::MainForm& main) {
    auto& app = main.app;
    app.addWindow(ui::frmOpenerDef());
    app.addWindow(ui::frmInfoDef());
    app.addWindow(ui::frmQuickStartDef());
    const Windows w = windowsOf(main);
    auto& m = main;

    w.opener.control("cmdStart").events().click = m.proc([&m](int) { cmdStart_Click(m); });
    w.opener.control("cmdExit").events().click = m.proc([&m](int) { endProgram(m); });
    w.opener.events().unload = [&m](int& cancel) { m.guarded([&] { m.EndProgram(cancel); }); };

    w.info.events().load = [w] { w.main.guarded([&] { info_Load(w); }); };
    w.info.control("Command1").events().click = m.proc([w](int) { Command1_Click(w); });
    auto option = std::make_shared<SwitchOff>(kFeaturesFlag, "the features window was not switched off",
                                              [w] { w.info.option("option1").showValue(false); });
    w.info.control("option1").events().mouseDown =
        m.proc([w, option](int, int, int, int, int) { option1_MouseDown(w, *option); });
    w.info.control("option1").events().click = m.proc([option](int) { option1_Click(*option); });
    w.info.events().unload = [&m](int& cancel) { m.guarded([&] { m.EndProgram(cancel); }); };

    w.quick.events().load = [w] { w.main.guarded([&] { quick_Load(w); }); };
    w.quick.control("cmdContinue").events().click = m.proc([w](int) { cmdContinue_Click(w); });
    // The close box leads on as continue does: closed on the way from the
    // features window, it would leave nothing shown and no way on.
    w.quick.events().unload = [w](int&) { w.main.guarded([&] { cmdContinue_Click(w); }); };
    auto box = std::make_shared<SwitchOff>(kQuickStartFlag, "the quick-start window was not switched off",
                                           [w] { w.quick.checkBox("Check1").showValue(0); });
    w.quick.control("Check1").events().click = m.proc([w, box](int) { Check1_Click(w, *box); });
}

} // namespace shell
