// The record boxes without a code table: their edit guards, left alignment
// while editing, and the steps of the entry focus chain they take
// themselves. Leaving the last box runs the automatic save and sort.
#include "records/AutoSaveNotes.h"
#include "records/fields/Fields.h"

#include <array>

namespace app {
using namespace records;

namespace {
void enable(MainForm& f, std::string_view name) { f.ctl(name).setEnabled(true); }

// What a box does on getting the focus once its guard has let it through
// and it has taken its alignment.
struct PlainFocusRow {
    std::string_view box;
    void (*then)(MainForm&);
};
constexpr std::array<PlainFocusRow, 25> kPlainFocus{{
    {"txtTitle", nullptr},
    {"txtDirector", nullptr},
    {"txtStar1", nullptr},
    {"txtStar2", nullptr},
    {"txtStar3", nullptr},
    {"txtStar4", nullptr},
    {"txtStar5", nullptr},
    {"txtStar6", nullptr},
    {"txtLabel", [](MainForm& f) { enable(f, "txtFormat"); }},
    {"txtNumReel", nullptr},
    {"txtTime", nullptr},
    {"txtYear", [](MainForm& f) { enable(f, "txtLetter"); }},
    {"txtCassNo", nullptr},
    {"txtCinematographer", nullptr},
    {"txtWritten", nullptr},
    {"txtMusic", nullptr},
    {"txtChoreography", nullptr},
    {"txtSetDirection", nullptr},
    {"txtCostume", nullptr},
    {"txtSound", nullptr},
    {"txtPackage", nullptr},
    {"txtAwards", nullptr},
    {"txtPurchase", nullptr},
    {"txtCost", nullptr},
    {"txtRatings", nullptr},
}};

// Boxes with a Click procedure: the guard or the alignment of the table.
// txtPackage_Click has no effect.
constexpr std::array<std::string_view, 11> kPlainClick{
    "txtTitle", "txtDirector", "txtStar1", "txtStar2", "txtStar3", "txtStar4",
    "txtStar5", "txtStar6",   "txtNumReel", "txtPackage", "txtAwards",
};

void plainGotFocus(MainForm& f, const PlainFocusRow& row) {
    if (editGuardAnswers(f, row.box, FieldEvent::GotFocus)) return;
    alignForEdit(f, row.box, FieldEvent::GotFocus);
    if (row.then) row.then(f);
}

void plainClick(MainForm& f, std::string_view box) {
    if (editGuardAnswers(f, box, FieldEvent::Click)) return;
    alignForEdit(f, box, FieldEvent::Click);
}

// The start of page 2.
void txtProducer_GotFocus(MainForm& f) {
    if (editGuardAnswers(f, "txtProducer", FieldEvent::GotFocus)) return;
    auto& sorting = f.ctl("lblSorting");
    const bool entering = f.s.NewRecordMode == 1;
    const std::string autoSave = f.box("txtAutoSave").text();
    const std::string autoSort = f.box("txtAutoSort").text();
    if (entering) sorting.setVisible(true);
    if (entering && autoSave == "Auto Save On" && autoSort == "Auto Sort On") ShowAutoSaveNote(f);
    if (entering && autoSave == "Auto Save Off") ShowAutoSaveOffNotice(f);
    if (entering) f.ctl("lblEnter").setVisible(false);
    alignForEdit(f, "txtProducer", FieldEvent::GotFocus);
    f.w.option("optnoteson").setValue(true);
    for (auto name : {"List3", "List6", "List2"}) f.ctl(name).setVisible(false);
}

void txtYear_Change(MainForm& f) {
    for (auto name : {"List4", "List5", "List6"}) hideAndEmpty(f.list(name));
}

void txtSound_LostFocus(MainForm& f) {
    if (f.s.NewRecordMode == 1) f.ctl("txtRating").setFocus();
}
} // namespace

void wirePlainFields(MainForm& f) {
    for (const auto& row : kPlainFocus)
        f.w.on(row.box, [&f, &row](forms::ControlEvents& e) {
            e.gotFocus = f.proc([&f, &row](int) { plainGotFocus(f, row); });
        });
    for (auto box : kPlainClick)
        f.w.on(box, [&f, box](forms::ControlEvents& e) { e.click = f.proc([&f, box](int) { plainClick(f, box); }); });
    f.ctl("txtProducer").events().gotFocus = f.proc([&f](int) { txtProducer_GotFocus(f); });

    f.ctl("txtYear").events().change = f.proc([&f](int) { txtYear_Change(f); });
    f.ctl("txtSound").events().lostFocus = f.proc([&f](int) { txtSound_LostFocus(f); });
    f.ctl("txtRatings").events().lostFocus = f.proc([&f](int) {
        if (f.browse.txtRatings_LostFocus) f.browse.txtRatings_LostFocus();
    });
}

} // namespace app
