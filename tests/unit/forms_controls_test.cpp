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

TEST(FormsText, MaxLengthStopsTypingAndCutsAPasteButNeverAWriteFromCode) {
    TestWindow t;
    auto& a = t.w.textBox("txtA");
    a.setMaxLength(4);
    t.app.userFocus(a, forms::FocusSource::Mouse);
    t.app.userType("Heat!");
    EXPECT_EQ(a.text(), "Heat");
    EXPECT_EQ(t.dialogs.beeps(), 1);
    a.setSelection(0, 1); // typing over a selection fits
    t.app.userType("B");
    EXPECT_EQ(a.text(), "Beat");
    EXPECT_EQ(t.dialogs.beeps(), 1);

    struct Case {
        std::string before, pasted;
        std::size_t selStart, selLength;
        std::string after;
        int beeps;
    };
    const Case cases[] = {
        {"", "Ran", 0, 0, "Ran", 0},
        {"Up", "Zulu", 1, 0, "UZup", 1},    // cut to the room left, at the insertion point
        {"Alien", "Heat", 0, 5, "Heat", 0}, // in place of the selection
        {"", "Ran\r\nHeat", 0, 0, "Ran", 0}, // one line into a single-line box
        {"", "A\tB", 0, 0, "AB", 0},        // no control character
        {"Ran", "Z", 3, 0, "RanZ", 0},
        {"Rans", "Z", 4, 0, "Rans", 1},
    };
    for (const auto& c : cases) {
        a.setText(c.before);
        a.setSelection(c.selStart, c.selLength);
        const int beepsBefore = t.dialogs.beeps();
        t.app.userPaste(c.pasted);
        EXPECT_EQ(a.text(), c.after) << c.before << " + " << c.pasted;
        EXPECT_EQ(t.dialogs.beeps() - beepsBefore, c.beeps) << c.before << " + " << c.pasted;
    }

    a.setText("Vertigo");
    EXPECT_EQ(a.text(), "Vertigo");
    EXPECT_EQ(a.property("MaxLength"), "4");
}

TEST(FormsText, PasteIsCtrlVAndAKeyPressProcedureMayCancelIt) {
    TestWindow t;
    auto& a = t.w.textBox("txtA");
    t.app.userFocus(a, forms::FocusSource::Mouse);
    t.take();
    a.events().keyPress = [&](int, int& k) {
        t.log.push_back("KeyPress " + std::to_string(k));
        k = 0;
    };
    t.app.userPaste("Alien");
    EXPECT_EQ(a.text(), "");
    EXPECT_EQ(t.take(), (V{"KeyPress 22"}));
    a.events().keyPress = nullptr;
    t.app.userPaste("Alien");
    EXPECT_EQ(a.text(), "Alien");
    EXPECT_EQ(t.take(), (V{"txtA.Change"}));
}

// A character typed in a list, once its KeyPress has run, selects the next
// item that begins with it, capital and small alike, from the item after
// the selected one, wrapping; the change raises Click as any other.
TEST(FormsList, TypedCharacterSelectsTheNextItemThatBeginsWithIt) {
    TestWindow t;
    auto& l = t.w.listBox("lstD");
    for (auto s : {"VHS", "Laser", "DVD", "laser two", "Disc"}) l.addItem(s);
    t.app.userFocus(l, forms::FocusSource::Mouse);
    struct Case {
        int selected;
        std::string typed;
        int after;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {0, "L", 1, {"lstD.KeyPress 76", "lstD.Click"}},
        {1, "l", 3, {"lstD.KeyPress 108", "lstD.Click"}}, // the next one, small letter too
        {3, "L", 1, {"lstD.KeyPress 76", "lstD.Click"}},  // wraps
        {-1, "d", 2, {"lstD.KeyPress 100", "lstD.Click"}},
        {0, "v", 0, {"lstD.KeyPress 118"}}, // the only match is the selected item: no change
        {0, "x", 0, {"lstD.KeyPress 120"}}, // no match
    };
    for (const auto& c : cases) {
        l.setListIndex(c.selected);
        t.take();
        t.app.userType(c.typed);
        EXPECT_EQ(l.listIndex(), c.after) << c.selected << " " << c.typed;
        EXPECT_EQ(t.take(), c.log) << c.selected << " " << c.typed;
    }

    // KeyPress may cancel the character or empty the list: nothing is selected.
    l.setListIndex(0);
    l.events().keyPress = [&](int, int& k) { k = 0; };
    t.app.userType("L");
    EXPECT_EQ(l.listIndex(), 0);
    l.events().keyPress = [&](int, int&) { l.clear(); };
    t.app.userType("L");
    EXPECT_EQ(l.listIndex(), -1);
    EXPECT_TRUE(t.take().empty());
}

// A KeyPress that hides the list moves the focus from code; the list's
// LostFocus (which may empty it) runs after the character has selected.
TEST(FormsList, TypedCharacterSelectsBeforeTheFocusEventsOfItsKeyPress) {
    TestWindow t;
    auto& l = t.w.listBox("lstD");
    for (auto s : {"VHS", "Laser", "DVD"}) l.addItem(s);
    l.setListIndex(2);
    t.app.userFocus(l, forms::FocusSource::Mouse);
    t.take();
    l.events().keyPress = [&](int, int&) { l.setVisible(false); };
    l.events().click = [&](int) { t.log.push_back("Click " + l.text()); };
    l.events().lostFocus = [&](int) {
        t.log.push_back("LostFocus");
        l.clear();
    };
    t.app.userType("L");
    EXPECT_EQ(t.take(), (V{"Click Laser", "LostFocus", "optOne.GotFocus"}));
}

// Blanks at the end of a full box are padding: a typed or pasted character
// takes the place of one, from the end, rather than being refused.
TEST(FormsText, TrailingBlanksOfAFullBoxArePadding) {
    TestWindow t;
    auto& a = t.w.textBox("txtA");
    a.setMaxLength(4);
    t.app.userFocus(a, forms::FocusSource::Mouse);
    struct Case {
        std::string before;
        std::size_t selStart, selLength;
        bool paste;
        std::string input, after;
        std::size_t caret;
        int beeps;
    };
    const Case cases[] = {
        {"    ", 0, 0, false, "2", "2   ", 1, 0},
        {"    ", 0, 0, false, "12", "12  ", 2, 0},
        {"    ", 4, 0, false, "2", "   2", 4, 0},  // at the end: the blank before the caret goes
        {"AB  ", 1, 0, false, "x", "AxB ", 2, 0},
        {"AB  ", 4, 0, false, "C", "AB C", 4, 0},
        {"AB C", 4, 0, false, "D", "AB C", 4, 1},  // no padding left: a beep
        {"A  B", 1, 0, false, "x", "A  B", 1, 1},  // blanks inside the text are no padding
        {"AB  ", 0, 1, false, "Z", "ZB  ", 1, 0},  // a selection is replaced first
        {"    ", 0, 0, true, "Heat", "Heat", 4, 0},
        {"AB  ", 2, 0, true, "CDE", "ABCD", 4, 1}, // a paste takes what the padding frees
    };
    for (const auto& c : cases) {
        a.setText(c.before);
        a.setSelection(c.selStart, c.selLength);
        const int beepsBefore = t.dialogs.beeps();
        if (c.paste) t.app.userPaste(c.input);
        else t.app.userType(c.input);
        const std::string what = "\"" + c.before + "\" + " + c.input;
        EXPECT_EQ(a.text(), c.after) << what;
        EXPECT_EQ(a.insertionPoint(), c.caret) << what;
        EXPECT_EQ(t.dialogs.beeps() - beepsBefore, c.beeps) << what;
    }
}

// A locked box takes no typing, paste, Backspace or Delete from the person
// (a beep each) while the condition holds; its KeyPress still runs, and
// code writes it as before.
TEST(FormsText, LockedBoxRefusesEditingByThePersonNotByCode) {
    TestWindow t;
    auto& a = t.w.textBox("txtA");
    bool locked = true;
    a.setLockedWhen([&] { return locked; });
    a.setText("Heat");
    t.app.userFocus(a, forms::FocusSource::Mouse);
    t.take();
    t.app.userType("x");
    t.app.userPaste("Ran");
    t.app.userKey(forms::key::Back);
    t.app.userKey(forms::key::Home);
    t.app.userKey(forms::key::Delete);
    EXPECT_EQ(a.text(), "Heat");
    EXPECT_EQ(t.dialogs.beeps(), 4);
    EXPECT_EQ(t.take(), (V{"txtA.KeyPress 120", "txtA.KeyPress 22", "txtA.KeyPress 8"}));
    a.setText("Ran");
    EXPECT_EQ(a.text(), "Ran");
    locked = false;
    t.app.userType("!");
    EXPECT_EQ(a.text(), "Ran!");
    EXPECT_EQ(t.dialogs.beeps(), 4);
}
