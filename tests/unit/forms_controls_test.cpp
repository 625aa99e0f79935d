// Control rules of the forms model: Change only on a differing text, list
// Click on every change of selection, option and check box clicks, typing.
#include "forms_test_window.h"

#include <gtest/gtest.h>

using formstest::TestWindow;
using V = std::vector<std::string>;

TEST(FormsText, ChangeRunsNestedAndOnlyOnADifferentText) {
    TestWindow t;
    auto& a = t.w.textBox("txtA");
    a.events().change = [&](int) { t.log.push_back("txtA.Change sees " + a.text()); };
    a.setText("x");
    a.setText("x");
    a.setText("");
    EXPECT_EQ(t.take(), (V{"txtA.Change sees x", "txtA.Change sees "}));
}

TEST(FormsText, TypingRaisesKeyPressThenChangePerCharacterAndKeyPressMayCancel) {
    TestWindow t;
    auto& a = t.w.textBox("txtA");
    a.events().keyPress = [&](int, int& k) {
        t.log.push_back("KeyPress " + std::string(1, static_cast<char>(k)));
        if (k == 'x') k = 0;
    };
    t.app.userType("axb");
    EXPECT_EQ(a.text(), "ab");
    EXPECT_EQ(t.take(), (V{"KeyPress a", "txtA.Change", "KeyPress x", "KeyPress b", "txtA.Change"}));
    t.app.userKey(forms::key::Back);
    EXPECT_EQ(a.text(), "a");
}

TEST(FormsList, ClickOnEveryChangeOfSelectionByCodeKeyOrMouse) {
    TestWindow t;
    auto& l = t.w.listBox("lstD");
    for (auto s : {"VHS", "Laser", "DVD"}) l.addItem(s);
    t.take();
    l.setListIndex(0);     // code
    l.setListIndex(0);     // same: no Click
    t.app.userFocus(l, forms::FocusSource::Mouse);
    t.take();
    t.app.userKey(forms::key::Down); // arrow key
    t.app.userKey(forms::key::Down);
    t.app.userKey(forms::key::Down); // already at the end: no change
    EXPECT_EQ(l.listIndex(), 2);
    t.app.userPickItem(l, 0); // mouse
    EXPECT_EQ(l.text(), "VHS");
    EXPECT_EQ(t.take(), (V{"lstD.Click", "lstD.Click", "lstD.Click", "lstD.MouseDown"}));
    l.clear();
    EXPECT_EQ(l.listIndex(), -1);
    EXPECT_TRUE(t.take().empty());
}

TEST(FormsList, SortedListIsCaseBlind) {
    forms::ControlDef def{.name = "lst", .kind = forms::ControlKind::ListBox, .sorted = true};
    const forms::ControlDef defs[] = {def};
    forms::WindowDef wd{.name = "w", .controls = defs};
    forms::Application app("t");
    auto& w = app.addWindow(wd);
    auto& l = w.listBox("lst");
    for (auto s : {"beta", "Alpha", "gamma", "Beta0"}) l.addItem(s);
    EXPECT_EQ(l.items(), (V{"Alpha", "beta", "Beta0", "gamma"}));
}

TEST(FormsOptions, SelectingClearsTheGroupAndClicksOnlyWhenNew) {
    TestWindow t;
    auto& one = t.w.option("optOne");
    auto& two = t.w.option("optTwo");
    one.setValue(true);
    one.setValue(true);
    t.app.userClick(two);
    t.app.userClick(two);
    EXPECT_FALSE(one.value());
    EXPECT_TRUE(two.value());
    auto log = t.take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "optOne.Click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "optTwo.Click"), 1);
}

TEST(FormsControls, DisabledControlsTakeNoClickOrFocus) {
    TestWindow t;
    t.c("cmdOk").setEnabled(false);
    t.app.userClick(t.c("cmdOk"));
    EXPECT_EQ(t.w.focused(), &t.c("txtA"));
    EXPECT_TRUE(t.take().empty());
}

TEST(FormsWindows, LoadRunsOnceAndClosingTheLastWindowEndsTheProgram) {
    TestWindow t;
    int loads = 0, ends = 0;
    forms::Application app("t");
    forms::WindowDef wd{.name = "w", .controls = formstest::kControls};
    auto& w = app.addWindow(wd);
    w.events().load = [&] {
        ++loads;
        w.show(); // a load that shows its own window does not load again
    };
    app.addEndHook([&] { ++ends; });
    w.setVisible(false);
    w.show();
    EXPECT_EQ(loads, 1);
    int cancel = 1;
    w.events().unload = [&](int& c) { c = cancel; };
    app.userClose(w);
    EXPECT_TRUE(w.loaded());
    cancel = 0;
    app.userClose(w);
    EXPECT_FALSE(w.loaded());
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(ends, 1);
}

TEST(FormsText, EditingHappensAtTheInsertionPoint) {
    TestWindow t;
    auto& a = t.w.textBox("txtA");
    a.setText("Godfther");
    EXPECT_EQ(a.selStart(), 8u); // writing the text puts the insertion point at its end
    a.setSelection(4, 0);
    t.app.userType("a");
    EXPECT_EQ(a.text(), "Godfather");
    EXPECT_EQ(a.selStart(), 5u);
    t.app.userKey(forms::key::Home);
    t.app.userKey(forms::key::Delete);
    EXPECT_EQ(a.text(), "odfather");
    a.setSelection(0, 3); // typing replaces a selection
    t.app.userType("F");
    EXPECT_EQ(a.text(), "Father");
    t.app.userKey(forms::key::End);
    t.app.userKey(forms::key::Back);
    EXPECT_EQ(a.text(), "Fathe");
    t.take();
    t.app.userKey(forms::key::Space);
    EXPECT_EQ(a.text(), "Fathe ");
    EXPECT_EQ(t.take(), (V{"txtA.KeyPress 32", "txtA.Change"}));
}
