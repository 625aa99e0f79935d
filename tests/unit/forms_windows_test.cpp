// The window rules of the forms model (written in Application.h): which
// window is active after a show, a hide, an unload and a close, where the
// focus goes, and a modal window taking all user input.
#include "platform/forms/Application.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/ViewObserver.h"
#include "platform/forms/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using forms::ControlKind;
using V = std::vector<std::string>;

// Three windows of one shape: a box, a button and a menu command; every
// event procedure and Load append to one log. The definitions are const,
// not constexpr: a control's font holds a std::string, which clang 14 will
// not build at compile time.
struct ThreeWindows {
    static inline const forms::ControlDef kControls[] = {
        {.name = "txt", .kind = ControlKind::TextBox, .tabIndex = 0},
        {.name = "cmd", .kind = ControlKind::CommandButton, .text = "&Go", .tabIndex = 1},
    };
    static inline const forms::MenuDef kMenus[] = {{.level = 1, .name = "mnu", .caption = "&Menu"}};
    const forms::WindowDef defs[3] = {{.name = "A", .controls = kControls, .menus = kMenus},
                                      {.name = "B", .controls = kControls, .menus = kMenus},
                                      {.name = "C", .controls = kControls, .menus = kMenus}};
    forms::Application app{"Test"};
    std::map<std::string, forms::Window*> w;
    V log;

    ThreeWindows() {
        for (const auto& d : defs) {
            forms::Window& win = app.addWindow(d);
            std::string n(d.name);
            w[n] = &win;
            win.events().load = [this, n] { log.push_back(n + ".Load"); };
            for (auto& c : win.controls()) {
                std::string cn = n + "." + c->name();
                c->events().click = [this, cn](int) { log.push_back(cn + ".Click"); };
                c->events().gotFocus = [this, cn](int) { log.push_back(cn + ".GotFocus"); };
                c->events().lostFocus = [this, cn](int) { log.push_back(cn + ".LostFocus"); };
            }
            win.menu("mnu").onClick() = [this, n] { log.push_back(n + ".mnu.Click"); };
        }
    }
    forms::Window& operator[](const char* name) { return *w.at(name); }
    std::string active() const { return app.activeWindow() ? app.activeWindow()->name() : "none"; }
    std::string focus() const {
        forms::Control* c = app.focusedControl();
        return c ? c->window().name() + "." + c->name() : "none";
    }
    V take() { return std::exchange(log, {}); }
};

TEST(FormsWindows, ActiveWindowAfterShowHideUnloadAndClose) {
    ThreeWindows t;
    // The view hears each change of the active window, to bring it forward.
    struct FrontLog : forms::ViewObserver {
        std::string fronts;
        void windowChanged(forms::Window& w, forms::WindowProp p) override {
            if (p == forms::WindowProp::Front) fronts += w.name();
        }
    } view;
    t.app.addObserver(&view);
    struct Step {
        const char* what;
        std::function<void(ThreeWindows&)> act;
        const char* active;
    };
    const Step steps[] = {
        {"show A", [](ThreeWindows& t) { t["A"].show(); }, "A"},
        {"show B", [](ThreeWindows& t) { t["B"].show(); }, "B"},
        {"show C", [](ThreeWindows& t) { t["C"].show(); }, "C"},
        {"show A again: to the front", [](ThreeWindows& t) { t["A"].show(); }, "A"},
        {"hide A: back to C", [](ThreeWindows& t) { t["A"].hide(); }, "C"},
        {"unload C: back to B", [](ThreeWindows& t) { t["C"].unload(); }, "B"},
        {"Visible = True on A", [](ThreeWindows& t) { t["A"].setVisible(true); }, "A"},
        {"the person activates B", [](ThreeWindows& t) { t.app.userActivate(t["B"]); }, "B"},
        {"the person closes B", [](ThreeWindows& t) { t.app.userClose(t["B"]); }, "A"},
        {"hide the last one shown", [](ThreeWindows& t) { t["A"].hide(); }, "none"},
    };
    for (const auto& s : steps) {
        s.act(t);
        EXPECT_EQ(t.active(), s.active) << s.what;
    }
    EXPECT_FALSE(t.app.ended()) << "A is still loaded";
    EXPECT_EQ(view.fronts, "ABCACBABA");
}

// A Load that shows other windows ends behind the window it loads; hiding a
// window that is not loaded loads it and leaves it hidden; Load runs once
// per load.
TEST(FormsWindows, LoadRunsToItsEndBeforeTheWindowComesToTheFront) {
    ThreeWindows t;
    t["A"].events().load = [&] {
        t.log.push_back("A.Load");
        t["B"].setVisible(false);
        t["C"].show();
    };
    t["A"].show();
    EXPECT_EQ(t.active(), "A");
    EXPECT_TRUE(t["C"].visible());
    EXPECT_TRUE(t["B"].loaded());
    EXPECT_FALSE(t["B"].visible());
    t["B"].show();
    t["A"].show();
    EXPECT_EQ(t.take(), (V{"A.Load", "B.Load", "C.Load", "C.txt.GotFocus", "A.txt.GotFocus", "B.txt.GotFocus"}));
}

// Every window keeps its own focus: going to the front or behind raises no
// focus event, and keys go to the active window's focused control.
TEST(FormsWindows, EachWindowKeepsItsFocusAndActivationRaisesNoFocusEvents) {
    ThreeWindows t;
    t["A"].show();
    t.app.userKey(forms::key::Tab);
    EXPECT_EQ(t.focus(), "A.cmd");
    t.take();
    t["B"].show();
    EXPECT_EQ(t.focus(), "B.txt");
    EXPECT_EQ(t.take(), (V{"B.Load", "B.txt.GotFocus"})) << "A.cmd keeps its focus, with no LostFocus";
    t.app.userType("x");
    EXPECT_EQ(t["B"].textBox("txt").text(), "x");
    t["B"].hide();
    EXPECT_EQ(t.focus(), "A.cmd");
    t["B"].show();
    EXPECT_EQ(t.focus(), "B.txt") << "a window shown again has its focus where it left it";
    EXPECT_TRUE(t.take().empty());
    t.app.raise([&] { t["A"].control("txt").setFocus(); });
    EXPECT_EQ(t.active(), "B") << "a code move does not bring its window forward";
    EXPECT_EQ(t["A"].focused(), &t["A"].control("txt"));
    EXPECT_EQ(t.take(), (V{"A.cmd.LostFocus", "A.txt.GotFocus"}));
    t.app.userClick(t["A"].control("cmd"));
    EXPECT_EQ(t.active(), "A") << "a click brings its window to the front";
    EXPECT_EQ(t.take(), (V{"A.txt.LostFocus", "A.cmd.GotFocus", "A.cmd.Click"}));
}

// A window that hides or unloads itself from its own procedure settles the
// focus and the active window itself: no procedure of an unloaded window
// runs, and the next key goes to the window now in front.
TEST(FormsWindows, AWindowGoingFromItsOwnProcedureLeavesNoFocusBehind) {
    for (bool unload : {true, false}) {
        SCOPED_TRACE(unload ? "unload" : "hide");
        ThreeWindows t;
        t["A"].show();
        t["B"].show();
        t["B"].control("cmd").events().click = [&](int) {
            t.log.push_back("B.cmd.Click");
            unload ? (void)t["B"].unload() : t["B"].hide();
        };
        t.app.userKey(forms::key::Tab);
        t.take();
        t.app.userKey(forms::key::Enter);
        EXPECT_EQ(t.active(), "A");
        EXPECT_EQ(t.take(), V{"B.cmd.Click"});
        t.app.userKey(forms::key::Tab);
        EXPECT_EQ(t.focus(), "A.cmd");
        EXPECT_EQ(t.take(), (V{"A.txt.LostFocus", "A.cmd.GotFocus"}));
        t["B"].show();
        EXPECT_EQ(t.focus(), unload ? "B.txt" : "B.cmd");
        EXPECT_EQ(t.take(), unload ? (V{"B.Load", "B.txt.GotFocus"}) : V{});
    }
}

// A modal window takes all user input until it goes; windows shown while it
// is up go behind it.
TEST(FormsWindows, AModalWindowTakesAllUserInputUntilItGoes) {
    ThreeWindows t;
    t["A"].show();
    t["B"].show(true);
    t.take();
    t.app.userClick(t["A"].control("cmd"));
    t.app.userFocus(t["A"].control("txt"), forms::FocusSource::Mouse);
    t.app.userMenu(t["A"].menu("mnu"));
    t.app.userClose(t["A"]);
    t.app.userActivate(t["A"]);
    EXPECT_TRUE(t.take().empty());
    EXPECT_TRUE(t["A"].loaded());
    EXPECT_EQ(t.active(), "B");
    EXPECT_FALSE(t.app.takesInput(t["A"]));

    t["C"].show();
    EXPECT_EQ(t.active(), "B") << "shown behind the modal window";
    t.app.userType("y");
    t.app.userKey('G', forms::shift::Alt);
    EXPECT_EQ(t["B"].textBox("txt").text(), "y");
    EXPECT_EQ(t.take(), (V{"C.Load", "C.txt.GotFocus", "B.txt.LostFocus", "B.cmd.GotFocus", "B.cmd.Click"}));

    t["B"].hide();
    EXPECT_EQ(t.active(), "C");
    t.app.userClick(t["A"].control("cmd"));
    EXPECT_EQ(t.take(), (V{"A.txt.LostFocus", "A.cmd.GotFocus", "A.cmd.Click"}));
}

// A caller that must wait for a modal window runs the nested input loop the
// view or the runner supplies; without one the show returns at once.
TEST(FormsWindows, AWaitingModalShowRunsTheNestedInputLoop) {
    struct ClickingLoop : forms::ModalLoop {
        V* log;
        void run(forms::Window& w) override {
            log->push_back("loop runs on " + w.name());
            w.app().userClick(w.control("cmd"));
        }
    };
    ThreeWindows t;
    t["A"].show();
    t["B"].control("cmd").events().click = [&](int) { t["B"].hide(); };
    t["A"].control("cmd").events().click = [&](int) {
        t["B"].showModalAndWait();
        t.log.push_back(std::string("after the show B is ") + (t["B"].visible() ? "shown" : "hidden"));
    };
    t.app.userClick(t["A"].control("cmd"));
    EXPECT_NE(std::find(t.log.begin(), t.log.end(), "after the show B is shown"), t.log.end());
    t["B"].hide();
    t.take();

    ClickingLoop loop;
    loop.log = &t.log;
    t.app.setModalLoop(&loop);
    t.app.userClick(t["A"].control("cmd"));
    EXPECT_EQ(t.take(), (V{"loop runs on B", "B.txt.LostFocus", "B.cmd.GotFocus", "after the show B is hidden"}));
}

} // namespace
