/*
 * Gives the driver tests their fixture and a one-call way to run a scenario text. addTestWindow is
 * passed to runScenario as onLaunch: it adds frmTest and frmModal, hooks each button's click to
 * one action, fills lstPick and shows frmTest. runText parses the text as t.scn and stops at any
 * parse error; otherwise it runs each scenario with that fixture and collects the failures and the
 * passed count.
 */
#pragma once
// A window of the tests' own, added to the program beside the main window:
// buttons that show each kind of dialog, write a file, beep or throw, so the
// runner's messages can be pinned whatever the main window comes to do.

#include "ScenarioParser.h"
#include "ScenarioReport.h"
#include "ScenarioRunner.h"
#include "app/Program.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Window.h"

#include <string>
#include <string_view>
#include <vector>

namespace drivertest {

using forms::ControlKind;

// txtA carries helpId 77, which the F1 test expects. cmdHidden starts invisible so that clicking
// it is refused.
inline const forms::ControlDef kTestControls[] = {
    {.name = "txtA", .kind = ControlKind::TextBox, .tabIndex = 0, .helpId = 77},
    {.name = "cmdAsk", .kind = ControlKind::CommandButton, .text = "Ask", .tabIndex = 1},
    {.name = "cmdTwice", .kind = ControlKind::CommandButton, .text = "Twice", .tabIndex = 2},
    {.name = "cmdName", .kind = ControlKind::CommandButton, .text = "Name", .tabIndex = 3},
    {.name = "cmdColour", .kind = ControlKind::CommandButton, .text = "Colour", .tabIndex = 4},
    {.name = "cmdWrite", .kind = ControlKind::CommandButton, .text = "Write", .tabIndex = 5},
    {.name = "cmdThrow", .kind = ControlKind::CommandButton, .text = "Throw", .tabIndex = 6},
    {.name = "cmdHidden", .kind = ControlKind::CommandButton, .text = "Hidden", .tabIndex = 7, .visible = false},
    {.name = "lstPick", .kind = ControlKind::ListBox, .tabIndex = 8},
    {.name = "cmdModal", .kind = ControlKind::CommandButton, .text = "Modal", .tabIndex = 9},
    {.name = "cmdWait", .kind = ControlKind::CommandButton, .text = "Wait", .tabIndex = 10},
};
// controls refers to the array above. The inline definitions give one shared object for every test
// file including this header.
inline const forms::WindowDef kTestWindow{.name = "frmTest", .caption = "Test", .controls = kTestControls};
inline const forms::ControlDef kModalControls[] = {
    {.name = "cmdClose", .kind = ControlKind::CommandButton, .text = "Close", .tabIndex = 0},
};
// frmModal's single button hides it, which is what ends a nested command run.
inline const forms::WindowDef kModalWindow{.name = "frmModal", .caption = "Modal", .controls = kModalControls};

// Adds frmTest to the program and shows it; the main window starts after.
inline void addTestWindow(app::Program& p) {
    using namespace platform;
    // The handlers below outlive this call and copy these pointers, not p.
    forms::Application* app = &p.app();
    FileTable* files = &p.files();
    forms::Window* w = &app->addWindow(kTestWindow);
    forms::Window* modal = &app->addWindow(kModalWindow);
    // onClick installs, through w->on, a click handler that ignores its int argument and runs
    // body.
    auto onClick = [w](std::string_view name, std::function<void()> body) {
        w->on(name, [body](forms::ControlEvents& e) { e.click = [body](int) { body(); }; });
    };
    auto setA = [w](const std::string& text) { w->textBox("txtA").setText(text); };
    onClick("cmdAsk", [=] {
        MsgResult r = MsgBox(*app, "Proceed?", MsgButtons::YesNo, MsgIcon::Question);
        // Yes gives "yes", and any other result gives "no".
        setA(r == MsgResult::Yes ? "yes" : "no");
    });
    onClick("cmdTwice", [=] {
        MsgBox(*app, "First.");
        MsgBox(*app, "Second.", MsgButtons::Ok, MsgIcon::Exclamation, "Two");
    });
    onClick("cmdName", [=] { setA(InputBox(*app, "Your name?", "Names")); });
    onClick("cmdColour", [=] {
        auto c = app->dialogs().chooseColor(0);
        // An empty result from chooseColor means cancelled. Otherwise txtA shows the chosen value
        // in decimal.
        setA(c ? std::to_string(*c) : "cancelled");
    });
    onClick("cmdWrite", [=] {
        // A failed replaceLine shows its message in a box, which is what a write fault on Out.txt
        // makes appear.
        if (FileStatus st = files->replaceLine("Out.txt", "x"); !st) MsgBox(*app, st.message);
    });
    // The lookup of a control that does not exist throws out of the click handler.
    onClick("cmdThrow", [=] { w->control("nosuch"); });
    // frmModal is shown modal and the handler returns at once, leaving frmTest unreachable.
    onClick("cmdModal", [=] { modal->show(true); });
    onClick("cmdWait", [=] {
        // This returns only when the nested command run ends. txtA then tells whether frmModal was
        // hidden by that time.
        modal->showModalAndWait();
        setA(modal->visible() ? "still shown" : "back");
    });
    modal->on("cmdClose", [=](forms::ControlEvents& e) { e.click = [=](int) { modal->hide(); }; });
    auto& list = w->listBox("lstPick");
    list.addItem("Comedy");
    list.addItem("Drama");
    w->show();
}

// Every failure a scenario text gives, parse errors first; `passed` counts
// the scenarios that passed.
struct Outcome {
    // Parse errors come first, formatted like run failures; run failures follow in scenario order.
    std::vector<std::string> failures;
    int passed = 0;
};

inline Outcome runText(std::string_view text) {
    Outcome out;
    scenario::ScriptFile file = scenario::parseScript(text, "t.scn");
    for (const auto& e : file.errors)
        out.failures.push_back(scenario::formatFailure(file.path, e.line, e.source, e.message));
    // Any parse error stops the whole text before a scenario runs.
    if (!file.errors.empty()) return out;
    for (const auto& s : file.scenarios) {
        // Each scenario gets a fresh driver with frmTest added at launch.
        scenario::ScenarioResult r = scenario::runScenario(s, file.path, addTestWindow);
        if (r.passed) ++out.passed;
        else out.failures.push_back(r.failure);
    }
    return out;
}

} // namespace drivertest
