// The main window's definition tables: tab order, shared places, stacking,
// help ids, menu tree and the named control groups.

#include "ui/frmPage1.h"
#include "ui/frmPage1Groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using forms::ControlDef;
using forms::ControlKind;

// Every lookup and test below reads the window's definition through this one accessor.
const forms::WindowDef& def() { return ui::frmPage1Def(); }

// Builds the name that the tests print and compare. A negative index means a control outside any
// array, so ("Text1", 3) gives "Text1(3)" and ("txtTitle", -1) gives "txtTitle".
std::string label(std::string_view name, int index) {
    return index < 0 ? std::string(name) : std::string(name) + "(" + std::to_string(index) + ")";
}

// Position in the stacking list (0 = topmost); -1 when missing.
int stackPos(std::string_view name, int index = -1) {
    const auto& controls = def().controls;
    // A linear scan in which the first match wins, so a duplicated name and index would report
    // only its first place. The index must match exactly, so asking for Text1 with the default -1
    // finds nothing when only indexed rows exist.
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].name == name && controls[i].index == index) return static_cast<int>(i);
    return -1;
}

const ControlDef& get(std::string_view name, int index = -1) {
    int pos = stackPos(name, index);
    // Throwing instead of returning a placeholder makes a test that names a missing control fail
    // with that control's label, rather than read past the table.
    if (pos < 0) throw std::runtime_error("no control " + label(name, index));
    return def().controls[static_cast<std::size_t>(pos)];
}

TEST(FrmPage1Def, EveryTabIndexFrom0To158ExactlyOnce) {
    std::map<int, std::vector<std::string>> byTab;
    // Groups every control, labels included, by tab index, so a clash can name both holders.
    for (const auto& c : def().controls) byTab[c.tabIndex].push_back(label(c.name, c.index));
    for (int tab = 0; tab <= 158; ++tab) {
        auto it = byTab.find(tab);
        ASSERT_TRUE(it != byTab.end()) << "tab index " << tab << " unused";
        // A shared tab index prints its first and last holder; with exactly two holders, these are
        // both of them.
        EXPECT_EQ(it->second.size(), 1u) << "tab index " << tab << " used by " << it->second[0]
                                         << " and " << it->second.back();
    }
    // The loop proves each of 0 to 158 is present. An equal map size proves no index lies outside
    // that range, and with 159 controls no index holds a second one.
    EXPECT_EQ(byTab.size(), 159u) << "a tab index outside 0..158";
    EXPECT_EQ(def().controls.size(), 159u);
}

TEST(FrmPage1Def, ControlsThatTakeTheFocusFollowTheDesignedTabOrder) {
    std::vector<std::string> expected = {
        "txtTitle", "txtDirector", "txtStar1(0)", "txtStar2(1)", "txtStar3(1)", "txtStar4(1)",
        "txtStar5(1)", "txtStar6(1)", "txtLabel", "txtFormat", "List3", "txtNumReel", "txtGenre",
        "List1", "txtGenreList", "txtTime", "txtYear", "txtCassNo", "txtLetter", "List4",
        "txtCLV1", "List5", "txtColor1", "List6", "txtProducer", "txtCinematographer",
        "txtWritten", "txtMusic", "txtChoreography", "txtSetDirection", "txtCostume",
        "txtSound", "txtRating", "List2", "txtPackage", "txtAwards", "txtPurchase", "txtCost",
        "txtRatings"};
    // Text1 rows 0 to 19, then Text2 rows 0 to 19: forty entries after the named fields.
    for (auto column : {"Text1", "Text2"})
        for (int row = 0; row < 20; ++row) expected.push_back(label(column, row));
    for (int row = 0; row < 14; ++row) expected.push_back(label("Text3", row));
    for (auto name : {"optnoteson", "optNotesoff", "Toolbar1", "cmdReset", "cmdNew", "cmdSort",
                      "cmdDelete", "cmdSave", "cmdEdit", "cmdMatch", "cmdNext20", "cmdPrev20",
                      "cmdPrevious1", "txtAutoSave", "txtAutoSort", "cmdPrevious", "cmdNext"})
        expected.push_back(name);
    // Text3 is split around the option, toolbar and button block: rows 0 to 13 come before it and
    // rows 14 to 19 after it.
    for (int row = 14; row < 20; ++row) expected.push_back(label("Text3", row));

    std::vector<const ControlDef*> inOrder;
    // Labels are left out because they never take the focus. They still hold tab indexes, which
    // the previous test counts.
    for (const auto& c : def().controls)
        if (c.kind != ControlKind::Label) inOrder.push_back(&c);
    // A plain sort is enough because tab indexes are unique, as the previous test checks. With
    // duplicates, the order of tied controls would be unspecified.
    std::sort(inOrder.begin(), inOrder.end(),
              [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    std::vector<std::string> actual;
    for (auto* c : inOrder) actual.push_back(label(c->name, c->index));
    EXPECT_EQ(actual, expected);
}

TEST(FrmPage1Def, ListButtonsShareThePlaceAndAccessKeyOfTheRecordButtons) {
    const auto& back = get("cmdPrevious");
    const auto& back20 = get("cmdPrev20");
    EXPECT_EQ(back.text, "&Back");
    EXPECT_EQ(back20.text, back.text);
    // std::tie compares all four edges at once, so the two buttons must cover exactly the same
    // rectangle.
    EXPECT_EQ(std::tie(back.left, back.top, back.width, back.height),
              std::tie(back20.left, back20.top, back20.width, back20.height));

    const auto& next = get("cmdNext");
    const auto& next20 = get("cmdNext20");
    EXPECT_EQ(next.text, "&Next");
    EXPECT_EQ(next20.text, next.text);
    // For the Next pair, only the left edges are checked, both at 720.
    EXPECT_EQ(next.left, 720);
    EXPECT_EQ(next20.left, 720);
    // cmdNext sits in the window, above the toolbar and so above cmdNext20.
    EXPECT_EQ(next.container, "");
    EXPECT_EQ(next20.container, "Toolbar1");
    // Position 0 is topmost, so a smaller stackPos means stacked in front.
    EXPECT_LT(stackPos("cmdNext"), stackPos("Toolbar1"));
    EXPECT_LT(stackPos("cmdNext"), stackPos("cmdNext20"));
}

TEST(FrmPage1Def, EveryToolbarControlNamesTheToolbarExceptNext) {
    for (auto name : {"cmdPrevious", "cmdPrev20", "cmdNext20", "cmdMatch", "cmdEdit", "cmdSave",
                      "cmdDelete", "cmdSort", "cmdNew", "cmdReset", "txtAutoSave", "txtAutoSort",
                      "cmdPrevious1"})
        EXPECT_EQ(get(name).container, "Toolbar1") << name;
    EXPECT_EQ(get("Toolbar1").kind, ControlKind::Toolbar);
    EXPECT_EQ(get("cmdPrevious1").kind, ControlKind::CommandButton);
    // cmdPrevious1 is a button with an empty caption, so it marks no access key.
    EXPECT_EQ(get("cmdPrevious1").text, "");
}

TEST(FrmPage1Def, GridRowsOverlapAndText3LiesOverTheEndOfText2) {
    for (int row = 0; row < 20; ++row) {
        const auto& t1 = get("Text1", row);
        const auto& t2 = get("Text2", row);
        const auto& t3 = get("Text3", row);
        for (const auto* box : {&t1, &t2, &t3}) {
            // Row r sits at 960 + 240 * r, for example row 2 at 1440. With a height of 285 over a
            // 240 step, each box overlaps the next row by 45.
            EXPECT_EQ(box->top, 960 + 240 * row);
            EXPECT_EQ(box->height, 285);
            EXPECT_EQ(box->alignment, forms::Alignment::Left);
            EXPECT_EQ(box->font.name, "");
        }
        // Text3 spans 7080 to 8415 and Text2 also ends at 8415, so Text3 covers Text2's right end.
        // Stacking Text3 first puts it on top in every row.
        EXPECT_EQ(t3.left, 7080);
        EXPECT_EQ(t2.left + t2.width, 8415);
        EXPECT_EQ(t3.left + t3.width, 8415);
        EXPECT_LT(stackPos("Text3", row), stackPos("Text2", row)) << "row " << row;
    }
}

TEST(FrmPage1Def, StackingPutsLabelsLastAndListsOverTheirBoxes) {
    const auto& controls = def().controls;
    auto firstLabel = std::find_if(controls.begin(), controls.end(),
                                   [](auto& c) { return c.kind == ControlKind::Label; });
    // Requires that everything from the first label onward is a label, so labels form one block at
    // the bottom of the stacking. With no label at all, firstLabel is end and all_of passes on an
    // empty range.
    EXPECT_TRUE(std::all_of(firstLabel, controls.end(),
                            [](auto& c) { return c.kind == ControlKind::Label; }));
    // Topmost is Text3(19), the last grid row.
    EXPECT_EQ(controls.front().name, "Text3");
    EXPECT_EQ(controls.front().index, 19);
    EXPECT_EQ(controls.back().name, "lblTitle");
    EXPECT_EQ(firstLabel->name, "lblEnter");

    // Each pick list is stacked above the box it serves. List1 itself lies under txtLetter,
    // txtCLV1 and txtColor1.
    EXPECT_LT(stackPos("List2"), stackPos("txtRating"));
    EXPECT_LT(stackPos("List3"), stackPos("txtFormat"));
    EXPECT_LT(stackPos("List1"), stackPos("txtGenre"));
    for (auto above : {"txtLetter", "txtCLV1", "txtColor1"})
        EXPECT_LT(stackPos(above), stackPos("List1")) << above;
    // The Back button lies above the Back-20 button that shares its place.
    EXPECT_LT(stackPos("cmdPrevious"), stackPos("cmdPrev20"));
}

TEST(FrmPage1Def, HelpIdsAreTheDesignedOnesAndNoOthers) {
    // Zero means no help id. Every control with a nonzero id must appear here, and every entry
    // here must be found.
    std::map<std::string, int> expected = {
        {"cmdSort", 170}, {"cmdSave", 220}, {"cmdNew", 230}, {"cmdNext", 240},
        {"cmdPrevious", 260}, {"cmdEdit", 270}, {"cmdReset", 280}, {"cmdDelete", 300},
        {"cmdMatch", 380}, {"txtProducer", 29}, {"txtCinematographer", 30},
        {"txtWritten", 31}, {"txtMusic", 32}, {"txtChoreography", 33},
        {"txtSetDirection", 34}, {"txtCostume", 35}, {"txtSound", 70}, {"txtRating", 37},
        {"txtPackage", 38}, {"txtAwards", 39}, {"txtPurchase", 40}, {"txtCost", 41},
        {"txtRatings", 56},
        // The pick lists carry their fields' topics (the genre's is page 1's).
        {"List1", 150}, {"List2", 37}, {"List3", 490}, {"List4", 500}, {"List5", 17}, {"List6", 18}};
    // Every Page1Set box is added or overwritten as 150. A box listed above with another id would
    // therefore be expected as 150.
    for (const auto& pair : ui::Page1Set) expected[std::string(pair.box.name)] = 150;

    std::map<std::string, int> actual;
    for (const auto& c : def().controls)
        if (c.helpId != 0) actual[std::string(c.name)] = c.helpId;
    EXPECT_EQ(actual, expected);
}

TEST(FrmPage1Def, OnlyBackAnswersEscapeAndNoButtonIsDefault) {
    // Checked for every control, so cmdPrevious must be the cancel button and every other control
    // must not be.
    for (const auto& c : def().controls)
        EXPECT_EQ(c.cancelButton, c.name == "cmdPrevious") << label(c.name, c.index);
}

TEST(FrmPage1Def, MenuTree) {
    const auto& menus = def().menus;
    // ASSERT stops the test here, because later lines read menus[4], menus[5] and the results of
    // find.
    ASSERT_EQ(menus.size(), 56u);
    auto find = [&](std::string_view name) {
        return std::find_if(menus.begin(), menus.end(), [&](auto& m) { return m.name == name; });
    };
    // The bar's &File entry is mnuFile1. mnuFile is a level-2 command captioned "Find By File
    // No.".
    EXPECT_EQ(find("mnuFile")->caption, "Find By File No.");
    EXPECT_EQ(find("mnuFile")->level, 2);
    EXPECT_EQ(find("mnuFile1")->caption, "&File");
    EXPECT_EQ(find("mnuTxtColor")->caption, "Text Colors ");
    // mnuFile lies under F&ind, not under &File.
    auto parent = find("mnuFile");
    while (parent->level != 1) --parent;
    // Stepping back to the nearest level-1 entry finds the top-level parent, because the tree is
    // stored flat in display order.
    EXPECT_EQ(parent->name, "mnuFind");

    std::vector<std::pair<std::string_view, int>> topLevel;
    for (const auto& m : menus) {
        // Only top-level entries carry help ids; they are compared in table order together with
        // their captions. Every deeper entry must have 0.
        if (m.level == 1) topLevel.emplace_back(m.caption, m.helpId);
        else EXPECT_EQ(m.helpId, 0) << m.name;
    }
    std::vector<std::pair<std::string_view, int>> expected = {
        {"&File", 400}, {"F&ind", 410}, {"&View Files", 420}, {"View &All Files", 430},
        {"S&ort", 440}, {"Preferen&ce", 450}, {"&Help", 460}};
    EXPECT_EQ(topLevel, expected);

    // Levels only ever step down one at a time.
    for (std::size_t i = 1; i < menus.size(); ++i)
        EXPECT_LE(menus[i].level, menus[i - 1].level + 1) << menus[i].name;
    // Fixed positions: the fifth and sixth entries are mnuLibrary and mnuAll, and the list ends
    // with mnuHelp.
    EXPECT_EQ(menus[4].name, "mnuLibrary");
    EXPECT_EQ(menus[5].name, "mnuAll");
    EXPECT_EQ(menus.back().name, "mnuHelp");
    std::set<std::string_view> names;
    // insert reports false for a repeat, so each extra copy of a name fails once.
    for (const auto& m : menus) EXPECT_TRUE(names.insert(m.name).second) << m.name;
}

TEST(FrmPage1Groups, SizesAndMembership) {
    EXPECT_EQ(ui::Page1Set.size(), 19u);
    EXPECT_EQ(ui::Page2Set.size(), 14u);
    EXPECT_EQ(ui::WindowLabels.size(), 43u);
    EXPECT_EQ(ui::BackgroundGroup.size(), 44u);
    EXPECT_EQ(ui::FieldGroup.size(), 93u);
    EXPECT_EQ(ui::TagGroup.size(), 44u);

    // Matches by name only, so any index of the name counts.
    auto has = [](std::span<const ui::ControlRef> group, std::string_view name) {
        return std::any_of(group.begin(), group.end(), [&](auto& r) { return r.name == name; });
    };
    // lblEnter is tagged but not in the background group, and lblSave is the reverse.
    EXPECT_FALSE(has(ui::BackgroundGroup, "lblEnter"));
    EXPECT_TRUE(has(ui::BackgroundGroup, "lblSave"));
    EXPECT_TRUE(has(ui::TagGroup, "lblEnter"));
    EXPECT_FALSE(has(ui::TagGroup, "lblSave"));
    EXPECT_TRUE(has(ui::TagGroup, "optnoteson"));
    EXPECT_FALSE(has(ui::FieldGroup, "txtAutoSave"));
    EXPECT_FALSE(has(ui::FieldGroup, "txtAutoSort"));
}

TEST(FrmPage1Groups, NameControlsOfTheRightKind) {
    auto kindOf = [](const ui::ControlRef& r) {
        // A reference that is not in the window records a failure and returns Image. The kind
        // checks that follow then also fail, without throwing.
        int pos = stackPos(r.name, r.index);
        EXPECT_GE(pos, 0) << label(r.name, r.index) << " is not in the window";
        return pos < 0 ? ControlKind::Image : def().controls[static_cast<std::size_t>(pos)].kind;
    };
    // The 43 labels are exactly the window's labels.
    std::set<std::string_view> labels, windowLabels;
    // Compared by name as sets, which ignores repeats and indexes; the count of 43 is checked in
    // the previous test.
    for (const auto& r : ui::WindowLabels) labels.insert(r.name);
    for (const auto& c : def().controls)
        if (c.kind == ControlKind::Label) windowLabels.insert(c.name);
    EXPECT_EQ(labels, windowLabels);

    std::set<std::pair<std::string_view, int>> fields;
    for (const auto& r : ui::FieldGroup) {
        EXPECT_EQ(kindOf(r), ControlKind::TextBox) << label(r.name, r.index);
        // FieldGroup may not list the same name and index twice.
        EXPECT_TRUE(fields.insert({r.name, r.index}).second) << label(r.name, r.index);
    }
    // Every pair in both page sets links a text box to a label.
    for (auto sets : {ui::Page1Set, ui::Page2Set})
        for (const auto& pair : sets) {
            EXPECT_EQ(kindOf(pair.box), ControlKind::TextBox) << pair.box.name;
            EXPECT_EQ(kindOf(pair.label), ControlKind::Label) << pair.label.name;
        }
    EXPECT_EQ(ui::Page2Set[4].label.name, "lblDance");
    // Page1Set's eighth pair must name txtStar6 at index 1, compared by name and index together.
    EXPECT_EQ(ui::Page1Set[7].box, (ui::ControlRef{"txtStar6", 1}));
}

} // namespace
