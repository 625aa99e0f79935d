// The record boxes in each of the four modes of the record page: which ones
// answer with the edit guard, where the focus ends, and which turn to left
// alignment as they get the focus (the boxes are designed centred; the
// cassette number box is designed left-aligned).
#include "fields_form_fixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace fieldstest;
using forms::Alignment;

namespace {

// The boxes with guards and alignment rules of their own (not the coded ones).
const std::vector<std::string> kPage1Boxes{"txtTitle", "txtDirector", "txtStar1", "txtStar2", "txtStar3", "txtStar4",
                                           "txtStar5", "txtStar6",    "txtLabel", "txtNumReel", "txtTime",
                                           "txtYear",  "txtCassNo"};
const std::vector<std::string> kPage2Boxes{"txtProducer", "txtCinematographer", "txtWritten", "txtMusic",
                                           "txtChoreography", "txtSetDirection", "txtCostume", "txtSound",
                                           "txtPackage", "txtAwards", "txtPurchase", "txtCost", "txtRatings"};
// Guarded whenever EditMode is 0, also in an entry held open.
const std::set<std::string> kEditOnly{"txtDirector", "txtStar1", "txtStar2", "txtStar3", "txtStar4", "txtStar5",
                                      "txtStar6",    "txtLabel", "txtNumReel", "txtPackage"};

struct Outcome {
    bool notice;
    Alignment alignment;
};

// What the person meets on reaching `box` with the Tab key in mode m.
Outcome expected(const Mode& m, const std::string& box) {
    const Alignment designed = box == "txtCassNo" ? Alignment::Left : Alignment::Center;
    if (&m == &kBrowsing) return {box != "txtTitle", designed};
    if (&m == &kEditing) {
        const bool staysCentred = box == "txtNumReel" || box == "txtPackage";
        return {false, staysCentred ? designed : Alignment::Left};
    }
    if (&m == &kEntering) return {false, Alignment::Left};
    // Held open: the edit-only boxes answer; the title box takes the focus
    // quietly but stays centred; the entry-aware ones turn left.
    if (kEditOnly.count(box) || box == "txtTitle") return {kEditOnly.count(box) > 0, designed};
    return {false, box == "txtCassNo" ? designed : Alignment::Left};
}

void checkBoxes(const std::vector<std::string>& boxes, bool page2) {
    for (const Mode* m : {&kBrowsing, &kEditing, &kEntering, &kHeldOpen})
        for (const auto& name : boxes) {
            SCOPED_TRACE(std::string(m->name) + " " + name);
            FieldsForm t;
            if (page2) t.showPage2();
            t.setMode(*m);
            t.noticeTitles();
            auto& box = t.box(name);
            t.app.userFocus(box, forms::FocusSource::Keyboard);
            const Outcome want = expected(*m, name);
            EXPECT_EQ(t.noticeTitles().size(), want.notice ? 1u : 0u);
            EXPECT_EQ(t.focused(), want.notice ? &t.box("cmdSave") : &box);
            EXPECT_EQ(box.alignment(), want.alignment);
        }
}

} // namespace

TEST(FieldGuardsByMode, Page1BoxesReachedByTheTabKey) { checkBoxes(kPage1Boxes, false); }

TEST(FieldGuardsByMode, Page2BoxesReachedByTheTabKey) { checkBoxes(kPage2Boxes, true); }

TEST(FieldAlignment, NumberOfDiscsTurnsLeftOnAClickWhileEditingNotOnTheTabKey) {
    FieldsForm t;
    t.setMode(kEditing);
    auto& box = t.box("txtNumReel");
    t.app.userFocus(box, forms::FocusSource::Keyboard);
    EXPECT_EQ(box.alignment(), Alignment::Center);
    t.app.userClick(box);
    EXPECT_EQ(box.alignment(), Alignment::Left);
}

TEST(FieldAlignment, CodedBoxesByMode) {
    struct Row {
        const char* box;
        const Mode* mode;
        Alignment want;
    };
    const Row rows[] = {
        {"txtFormat", &kEditing, Alignment::Left},     {"txtFormat", &kEntering, Alignment::Left},
        {"txtFormat", &kHeldOpen, Alignment::Left},    {"txtColor1", &kEditing, Alignment::Center},
        {"txtColor1", &kEntering, Alignment::Left},    {"txtColor1", &kHeldOpen, Alignment::Left},
        {"txtGenre", &kEntering, Alignment::Center},   {"txtLetter", &kEntering, Alignment::Center},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.box) + " " + row.mode->name);
        FieldsForm t;
        t.setMode(*row.mode);
        t.app.userFocus(t.box(row.box), forms::FocusSource::Keyboard);
        EXPECT_EQ(t.box(row.box).alignment(), row.want);
        EXPECT_TRUE(t.noticeTitles().empty());
    }
}

TEST(EntryChain, ProducerBoxShowsTheAutoSaveNoticeIn14PointTypeOnlyWithBothSwitchesOn) {
    for (bool autoSortOn : {true, false}) {
        FieldsForm t;
        t.form.box("txtAutoSort").setText(autoSortOn ? "Auto Sort On" : "Auto Sort Off");
        const double before = t.form.ctl("lblSorting").font().size;
        t.setMode(kEntering);
        t.showPage2();
        EXPECT_EQ(t.focused(), &t.box("txtProducer"));
        EXPECT_EQ(t.form.ctl("lblSorting").font().size, autoSortOn ? 14.0 : before);
        EXPECT_TRUE(t.form.ctl("lblSorting").visible());
    }
}

TEST(EntryChain, ChangingTheYearHidesAndEmptiesTheLowerPickListsInEveryMode) {
    for (const Mode* m : {&kBrowsing, &kEditing, &kEntering, &kHeldOpen}) {
        SCOPED_TRACE(m->name);
        FieldsForm t;
        t.setMode(*m);
        for (auto name : {"List4", "List5", "List6"}) {
            t.form.list(name).addItem("x");
            t.form.ctl(name).setVisible(true);
        }
        t.form.box("txtYear").setText("1979");
        for (auto name : {"List4", "List5", "List6"}) {
            EXPECT_FALSE(t.form.ctl(name).visible()) << name;
            EXPECT_EQ(t.form.list(name).listCount(), 0) << name;
        }
    }
}
