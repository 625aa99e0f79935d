/*
 * Builds one shown test window in which every event procedure writes to a shared log, for the
 * focus and access-key tests. The constructor attaches the scripted dialogs, hooks the logging,
 * shows the window and then clears the log. Each test therefore starts with the focus already
 * placed and an empty log. take() hands the log over and resets it between checks.
 */
#pragma once
// A small window for the forms rules: every event procedure appends to a log.

#include "event_log.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/forms/Application.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Window.h"

#include <string>
#include <vector>

namespace formstest {

using forms::ControlKind;

// Tab indexes run 0 to 10 in table order. The two Grid rows share one name and differ only by
// index. optOne and optTwo both mark G.
inline const forms::ControlDef kControls[] = {
    {.name = "txtA", .kind = ControlKind::TextBox, .tabIndex = 0},
    {.name = "txtB", .kind = ControlKind::TextBox, .tabIndex = 1},
    {.name = "lblC", .kind = ControlKind::Label, .text = "&Code", .tabIndex = 2},
    {.name = "txtC", .kind = ControlKind::TextBox, .tabIndex = 3},
    {.name = "lstD", .kind = ControlKind::ListBox, .tabIndex = 4},
    {.name = "optOne", .kind = ControlKind::OptionButton, .text = "Pa&ge 1", .tabIndex = 5},
    {.name = "optTwo", .kind = ControlKind::OptionButton, .text = "Pa&ge 2", .tabIndex = 6},
    {.name = "cmdOk", .kind = ControlKind::CommandButton, .text = "&Ok", .tabIndex = 7},
    {.name = "cmdBack", .kind = ControlKind::CommandButton, .text = "&Back", .tabIndex = 8, .cancelButton = true},
    {.name = "Grid", .index = 0, .kind = ControlKind::TextBox, .tabIndex = 9},
    {.name = "Grid", .index = 1, .kind = ControlKind::TextBox, .tabIndex = 10},
};
inline const forms::MenuDef kMenus[] = {
    {.level = 1, .name = "mnuFile", .caption = "&File"},
    {.level = 2, .name = "mnuExit", .caption = "E&xit"},
    {.level = 1, .name = "mnuSort", .caption = "S&ort"},
};
inline const forms::WindowDef kWindow{.name = "frmTest", .caption = "Test", .width = 4000, .height = 3000,
                                      .controls = kControls, .menus = kMenus};

struct TestWindow {
    forms::Application app{"Test App"};
    platform::ScriptedDialogs dialogs;
    // Members initialize in declaration order, so app must stay above w, which addWindow creates
    // from it.
    forms::Window& w = app.addWindow(kWindow);
    std::vector<std::string> log;

    TestWindow() {
        app.setDialogs(&dialogs);
        LogEvents(w, log, {"mnuExit", "mnuSort"});
        w.show();
        log.clear();
    }
    forms::Control& c(const char* name, int index = -1) { return w.control(name, index); }
    // The clear is needed because a moved-from vector has unspecified contents; clearing leaves
    // log empty.
    std::vector<std::string> take() { auto l = std::move(log); log.clear(); return l; }
};

} // namespace formstest
