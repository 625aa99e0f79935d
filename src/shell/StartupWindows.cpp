#include "shell/StartupWindows.h"

#include "platform/forms/CheckBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/ScopeGuard.h"
#include "shell/FlagFiles.h"
#include "ui/SmallWindows.h"

#include <memory>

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

// `notKept` tells the Click that follows whether the switch was written: a
// refused or failed write ends the command before this procedure does.
void option1_MouseDown(const Windows& w, bool& notKept) {
    notKept = true;
    notKept = !WriteWordOrTell(w.main, kFeaturesFlag, "NO", "the features window was not switched off");
    followQuickStartSwitch(w);
}

// The option and the check box show marked only once their switch is kept:
// after a refused or failed write they go back to unmarked, rather than
// show a setting that was not kept. A click on the option and its access key
// alike run its mouse press before the selection that raises this Click.
void option1_Click(const Windows& w, bool& notKept) {
    if (notKept) w.info.option("option1").showValue(false);
    notKept = false;
}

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

void Check1_Click(const Windows& w) {
    auto& box = w.quick.checkBox("Check1");
    platform::OnUnwind unmark([&box] { box.showValue(0); });
    // Ticked or cleared, the box switches the window off from the next start.
    if (!WriteWordOrTell(w.main, kQuickStartFlag, "NO", "the quick-start window was not switched off"))
        box.showValue(0);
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
    // The mouse press writes the switch; the option's access key acts as a click, mouse press included.
    auto notKept = std::make_shared<bool>(false);
    w.info.control("option1").events().mouseDown =
        m.proc([w, notKept](int, int, int, int, int) { option1_MouseDown(w, *notKept); });
    w.info.control("option1").events().click = m.proc([w, notKept](int) { option1_Click(w, *notKept); });
    w.info.events().unload = [&m](int& cancel) { m.guarded([&] { m.EndProgram(cancel); }); };

    w.quick.events().load = [w] { w.main.guarded([&] { quick_Load(w); }); };
    w.quick.control("cmdContinue").events().click = m.proc([w](int) { cmdContinue_Click(w); });
    // The close box leads on as continue does: closed on the way from the
    // features window, it would leave nothing shown and no way on.
    w.quick.events().unload = [w](int&) { w.main.guarded([&] { cmdContinue_Click(w); }); };
    w.quick.control("Check1").events().click = m.proc([w](int) { Check1_Click(w); });
}

} // namespace shell
