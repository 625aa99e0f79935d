// Focus rules of the forms model: deferred focus events for code moves,
// immediate ones for user moves, focus leaving hidden or disabled controls,
// the tab order, access keys and Escape.
#include "forms_test_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using formstest::TestWindow;
using forms::ControlKind;
using V = std::vector<std::string>;

TEST(FormsFocus, ShowingGivesFirstTabStopTheFocus) {
    TestWindow t;
    EXPECT_EQ(t.w.focused(), &t.c("txtA"));
}

TEST(FormsFocus, CodeMoveTakesEffectAtOnceButRaisesEventsAfterTheProcedure) {
    TestWindow t;
    std::vector<std::string> seenInside;
    t.c("cmdOk").events().click = [&](int) {
        t.c("txtC").setFocus();
        seenInside.push_back(t.w.focused()->name());
        t.log.push_back("cmdOk.Click ends");
    };
    t.app.userClick(t.c("cmdOk"));
    EXPECT_EQ(seenInside, V{"txtC"});
    EXPECT_EQ(t.take(), (V{"txtA.LostFocus", "cmdOk.GotFocus", "cmdOk.MouseDown", "cmdOk.Click ends",
                           "cmdOk.LostFocus", "txtC.GotFocus"}));
}

TEST(FormsFocus, SeveralCodeMovesInOneProcedureEndInOnePair) {
    TestWindow t;
    t.app.raise([&] {
        t.c("txtB").setFocus();
        t.c("txtC").setFocus();
    });
    EXPECT_EQ(t.take(), (V{"txtA.LostFocus", "txtC.GotFocus"}));
}

TEST(FormsFocus, LostFocusThatMovesTheFocusWins) {
    TestWindow t;
    t.c("txtA").events().lostFocus = [&](int) {
        t.log.push_back("txtA.LostFocus");
        t.c("cmdOk").setFocus();
    };
    t.app.userKey(forms::key::Tab);
    EXPECT_EQ(t.w.focused(), &t.c("cmdOk"));
    EXPECT_EQ(t.take(), (V{"txtA.LostFocus", "cmdOk.GotFocus"}));
}

TEST(FormsFocus, GotFocusGuardSendingFocusAwaySettles) {
    TestWindow t;
    t.c("txtB").events().gotFocus = [&](int) {
        t.log.push_back("txtB.GotFocus");
        t.c("cmdOk").setFocus();
    };
    t.app.userClick(t.c("txtB"));
    EXPECT_EQ(t.w.focused(), &t.c("cmdOk"));
    EXPECT_EQ(t.take(), (V{"txtA.LostFocus", "txtB.GotFocus", "txtB.LostFocus", "cmdOk.GotFocus", "txtB.MouseDown",
                           "txtB.Click"}));
}

TEST(FormsFocus, HidingOrDisablingTheFocusedControlMovesOn) {
    for (bool hide : {true, false}) {
        TestWindow t;
        t.app.userFocus(t.c("txtB"), forms::FocusSource::Mouse);
        t.take();
        t.app.raise([&] { hide ? t.c("txtB").setVisible(false) : t.c("txtB").setEnabled(false); });
        EXPECT_EQ(t.w.focused(), &t.c("txtC")) << (hide ? "hide" : "disable");
        EXPECT_EQ(t.take(), (V{"txtB.LostFocus", "txtC.GotFocus"}));
    }
}

TEST(FormsFocus, TabOrderSkipsHiddenDisabledAndLabelsAndWraps) {
    TestWindow t;
    t.c("txtB").setVisible(false);
    t.c("lstD").setEnabled(false);
    std::vector<std::string> visited;
    for (int i = 0; i < 8; ++i) {
        t.app.userKey(forms::key::Tab);
        visited.push_back(t.w.focused()->displayName());
    }
    EXPECT_EQ(visited, (V{"txtC", "optOne", "optTwo", "cmdOk", "cmdBack", "Grid(0)", "Grid(1)", "txtA"}));
    t.app.userKey(forms::key::Tab, forms::shift::Shift);
    EXPECT_EQ(t.w.focused()->displayName(), "Grid(1)");
}

// Containers nest: a toolbar holding a frame holding a button. Hiding or
// disabling any container above the focused button moves the focus on, as
// hiding the button itself does, and the tab order skips what it holds.
TEST(FormsFocus, HidingOrDisablingAContainerAtAnyDepthMovesTheFocusOut) {
    const forms::ControlDef controls[] = {
        {.name = "txtA", .kind = ControlKind::TextBox, .tabIndex = 0},
        {.name = "tbOuter", .kind = ControlKind::Toolbar},
        {.name = "tbInner", .kind = ControlKind::Toolbar, .container = "tbOuter"},
        {.name = "cmdIn", .kind = ControlKind::CommandButton, .tabIndex = 1, .container = "tbInner"},
        {.name = "txtB", .kind = ControlKind::TextBox, .tabIndex = 2},
    };
    const forms::WindowDef def{.name = "frmNest", .controls = controls};
    struct Case {
        const char* container;
        bool hide;
    };
    for (Case k : {Case{"tbOuter", true}, Case{"tbOuter", false}, Case{"tbInner", true}, Case{"tbInner", false}}) {
        SCOPED_TRACE(std::string(k.hide ? "hide " : "disable ") + k.container);
        forms::Application app("Test");
        forms::Window& w = app.addWindow(def);
        std::vector<std::string> log;
        for (auto& c : w.controls()) {
            std::string n = c->name();
            c->events().lostFocus = [&log, n](int) { log.push_back(n + ".LostFocus"); };
            c->events().gotFocus = [&log, n](int) { log.push_back(n + ".GotFocus"); };
        }
        w.show();
        app.userFocus(w.control("cmdIn"), forms::FocusSource::Mouse);
        log.clear();
        forms::Control& box = w.control(k.container);
        app.raise([&] { k.hide ? box.setVisible(false) : box.setEnabled(false); });
        EXPECT_EQ(w.focused(), &w.control("txtB"));
        EXPECT_EQ(log, (V{"cmdIn.LostFocus", "txtB.GotFocus"}));
        EXPECT_TRUE(w.control("cmdIn").visible() && w.control("cmdIn").enabled()) << "its own flags stay";
        EXPECT_FALSE(w.control("cmdIn").focusable());
        app.userKey(forms::key::Tab);
        EXPECT_EQ(w.focused(), &w.control("txtA")) << "Tab skips the button inside";
        app.userClick(w.control("cmdIn"));
        EXPECT_EQ(w.focused(), &w.control("txtA")) << "a click cannot reach it";
    }
}

TEST(FormsFocus, SetFocusOnAHiddenControlIsIgnored) {
    TestWindow t;
    t.c("txtC").setVisible(false);
    t.app.raise([&] { t.c("txtC").setFocus(); });
    EXPECT_EQ(t.w.focused(), &t.c("txtA"));
    EXPECT_TRUE(t.take().empty());
}

TEST(FormsAccessKeys, ButtonLabelOptionAndMenu) {
    TestWindow t;
    t.app.userKey('O', forms::shift::Alt);
    EXPECT_EQ(t.w.focused(), &t.c("cmdOk"));
    EXPECT_EQ(t.take(), (V{"txtA.LostFocus", "cmdOk.GotFocus", "cmdOk.Click"}));

    t.app.userKey('C', forms::shift::Alt); // a label hands the focus to the next control
    EXPECT_EQ(t.w.focused(), &t.c("txtC"));
    t.take();

    // Two options share G: each press moves on to the next and selects it.
    t.app.userKey('G', forms::shift::Alt);
    EXPECT_EQ(t.w.focused(), &t.c("optOne"));
    t.app.userKey('G', forms::shift::Alt);
    EXPECT_EQ(t.w.focused(), &t.c("optTwo"));
    EXPECT_TRUE(t.w.option("optTwo").value());
    EXPECT_FALSE(t.w.option("optOne").value());
    t.take();

    t.app.userKey('F', forms::shift::Alt); // a menu with a submenu: nothing runs
    t.app.userKey('X', forms::shift::Alt); // E&xit is not on the bar
    EXPECT_TRUE(t.take().empty());
    t.c("cmdOk").setVisible(false); // hidden controls do not answer, so S&ort's O reaches the bar
    t.take();
    t.app.userKey('O', forms::shift::Alt);
    EXPECT_EQ(t.take(), V{"mnuSort.Click"});
}

// An option whose letter is its own: each press of its key delivers what a
// click on it delivers, MouseDown included, also once it is selected (then
// without Click), so a window that acts on the option's mouse press acts on
// its key as well.
TEST(FormsAccessKeys, AnOptionsOwnLetterActsAsAClickOnIt) {
    const std::pair<const char*, std::function<void(TestWindow&)>> presses[] = {
        {"Alt+T", [](TestWindow& t) { t.app.userKey('T', forms::shift::Alt); }},
        {"a click", [](TestWindow& t) { t.app.userClick(t.c("optTwo")); }},
    };
    for (const auto& [name, press] : presses) {
        SCOPED_TRACE(name);
        TestWindow t;
        t.c("optTwo").setCaption("&Two");
        t.w.option("optOne").setValue(true);
        t.take();
        press(t);
        press(t);
        EXPECT_TRUE(t.w.option("optTwo").value());
        EXPECT_FALSE(t.w.option("optOne").value());
        EXPECT_EQ(t.take(), (V{"txtA.LostFocus", "optTwo.GotFocus", "optTwo.MouseDown", "optTwo.Click",
                               "optTwo.MouseDown"}));
    }
}

// Key codes of F1 to F12 (112 to 123) are the character codes of "p" to
// "{": with Alt they are function keys, not the access keys P to Z (Alt+F4
// chose the control whose caption marks S).
TEST(FormsAccessKeys, AltWithAFunctionKeyIsNoAccessKey) {
    TestWindow t;
    int helpKeys = 0;
    t.app.onHelpKey() = [&](int) { ++helpKeys; };
    t.c("cmdOk").setCaption("&Print");
    t.c("cmdBack").setCaption("&Quit");
    for (int fn = forms::key::F1; fn < forms::key::F1 + 12; ++fn) t.app.userKey(fn, forms::shift::Alt);
    EXPECT_EQ(t.w.focused(), &t.c("txtA"));
    EXPECT_TRUE(t.take().empty());
    EXPECT_EQ(helpKeys, 0) << "Alt with a function key has no effect of its own";
    t.app.userKey('P', forms::shift::Alt);
    EXPECT_EQ(t.take(), (V{"txtA.LostFocus", "cmdOk.GotFocus", "cmdOk.Click"}));
}

TEST(FormsAccessKeys, EscapeClicksTheCancelButtonWithoutMovingFocus) {
    TestWindow t;
    t.app.userKey(forms::key::Escape);
    EXPECT_EQ(t.w.focused(), &t.c("txtA"));
    EXPECT_EQ(t.take(), (V{"txtA.KeyPress 27", "cmdBack.Click"}));
}

TEST(FormsMenus, MenuClickMovesNoFocusAndDisabledMenusDoNothing) {
    TestWindow t;
    t.app.userMenu(t.w.menu("mnuExit"));
    EXPECT_EQ(t.take(), V{"mnuExit.Click"});
    t.w.menu("mnuFile").setEnabled(false);
    t.app.userMenu(t.w.menu("mnuExit"));
    EXPECT_TRUE(t.take().empty());
    EXPECT_EQ(t.w.focused(), &t.c("txtA"));
}

// Only a designed caption marks an access key: a caption that code writes
// (record data, typed text) shows "&" as itself and answers no Alt key.
// Loaded again, the label has its designed caption and key back.
TEST(FormsAccessKeys, ALabelCaptionWrittenByCodeHasNoAccessKey) {
    TestWindow t;
    auto& label = static_cast<forms::Label&>(t.c("lblC"));
    EXPECT_TRUE(label.showsAccessKey());
    label.setCaption("B&W");
    EXPECT_FALSE(label.showsAccessKey());
    t.app.userKey('W', forms::shift::Alt);
    t.app.userKey('C', forms::shift::Alt);
    EXPECT_EQ(t.w.focused(), &t.c("txtA"));
    label.setCaption("&Code"); // the designed text, but written by code
    EXPECT_FALSE(label.showsAccessKey());
    t.w.unload();
    t.w.show();
    EXPECT_TRUE(static_cast<forms::Label&>(t.c("lblC")).showsAccessKey());
    t.app.userKey('C', forms::shift::Alt);
    EXPECT_EQ(t.w.focused(), &t.c("txtC"));
}
