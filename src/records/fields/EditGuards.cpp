/*
 * Decides, from one table of 33 record boxes, whether a GotFocus or Click on a box only answers
 * with the "hit edit" notice, and whether the box turns left-aligned in the current mode. Both
 * public calls look the box's row up by name, pick the rule for the event and test it against
 * EditMode and NewRecordMode in the form's state. When a guard answers it shows either the titled
 * or the plain notice and may send the focus to Save. A click that follows a guard's GotFocus
 * notice can be kept from showing a second notice.
 */
#include "records/fields/EditGuards.h"

#include <array>
#include <stdexcept>
#include <string>

namespace app {
using namespace records;

namespace {
constexpr auto Entry = GuardForm::EntryAware;
constexpr auto Edit = GuardForm::EditOnly;
constexpr bool ToSave = true, Stays = false;

// Builds a rule with a titled notice that also shows after a GotFocus notice.
constexpr GuardRule guard(GuardForm form, std::string_view title, bool focusToSave) {
    return {form, title, focusToSave};
}
// Director and stars: one click on them while browsing answers once, with
// the GotFocus notice, not a second time as a click.
constexpr GuardRule guardOnce(GuardForm form, std::string_view title) {
    return {form, title, Stays, GuardNotice::Titled, false};
}
// Form None never holds, so this rule never answers.
constexpr GuardRule none{};

constexpr auto Editing = AlignWhen::Editing;
constexpr auto Entering = AlignWhen::Entering;
constexpr auto Either = AlignWhen::EditingOrEntering;
constexpr auto Never = AlignWhen::Never;

// Each row is box, GotFocus rule, Click rule, GotFocus alignment and Click alignment, the last
// defaulting to Never. A box absent from the table makes any lookup throw. txtNumReel aligns on
// GotFocus only while entering but on Click only while editing.
constexpr std::array<FieldGuardRow, 33> kRows{{
    // Page 1.
    {"txtTitle", none, guard(Edit, "Title", ToSave), Editing},
    {"txtDirector", guard(Edit, "Director", ToSave), guardOnce(Edit, "Director"), Editing},
    {"txtStar1", guard(Edit, "Star 1", ToSave), guardOnce(Edit, "Star 1"), Editing},
    {"txtStar2", guard(Edit, "Star 2", ToSave), guardOnce(Edit, "Star 2"), Editing},
    {"txtStar3", guard(Edit, "Star 3", ToSave), guardOnce(Edit, "Star 3"), Editing},
    {"txtStar4", guard(Edit, "Star 4", ToSave), guardOnce(Edit, "Star 4"), Editing},
    {"txtStar5", guard(Edit, "Star 5", ToSave), guardOnce(Edit, "Star 5"), Editing},
    {"txtStar6", guard(Edit, "Star 6", ToSave), guardOnce(Edit, "Star 6"), Editing},
    {"txtLabel", guard(Edit, "Label", ToSave), none, Either},
    {"txtFormat", guard(Entry, "Format", ToSave), {Edit, "", Stays, GuardNotice::Plain}, Either},
    {"txtNumReel", guard(Edit, "No. Disc Tape Etc.", ToSave), none, Entering, Editing},
    {"txtGenre", guard(Entry, "Genre", ToSave), none, Never},
    {"txtGenreList", guard(Edit, "Genre List", ToSave), none, Never},
    {"txtTime", guard(Entry, "Time", ToSave), none, Either},
    {"txtYear", guard(Entry, "Year", ToSave), none, Either},
    {"txtCassNo", guard(Entry, "Casette No.", ToSave), none, Never},
    {"txtLetter", guard(Entry, "Aspect", ToSave), none, Never},
    {"txtCLV1", guard(Entry, "CAV/CLV", ToSave), guard(Edit, "CAV / CLV", Stays), Never},
    {"txtColor1", guard(Entry, "Color/B&W", ToSave), guard(Entry, "Color/B & W", ToSave), Entering},
    // Page 2.
    {"txtProducer", guard(Entry, "Producer", ToSave), none, Either},
    {"txtCinematographer", guard(Entry, "Cinematographer", ToSave), none, Either},
    {"txtWritten", guard(Entry, "Writers", ToSave), none, Either},
    {"txtMusic", guard(Entry, "Music Direction", ToSave), none, Either},
    {"txtChoreography", guard(Entry, "Choreography", ToSave), none, Either},
    {"txtSetDirection", guard(Entry, "Set Direction", ToSave), none, Either},
    {"txtCostume", guard(Entry, "Costumer", ToSave), none, Either},
    {"txtSound", guard(Entry, "Sound", ToSave), none, Either},
    {"txtRating", guard(Edit, "MPAA Rating", ToSave), none, Never},
    {"txtPackage", guard(Edit, "Packaging", ToSave), none, Entering},
    {"txtAwards", guard(Entry, "Awards / Notes", ToSave), none, Either, Either},
    {"txtPurchase", guard(Entry, "Purchase Date", ToSave), none, Either},
    {"txtCost", guard(Entry, "Cost", ToSave), none, Either},
    {"txtRatings", guard(Entry, "Your Rating", ToSave), none, Either},
}};

// EntryAware answers only while browsing; EditOnly also answers during an entry with EditMode 0.
// With EditMode 0 and NewRecordMode 1, EditOnly holds and EntryAware does not.
bool holds(const MainState& s, GuardForm form) {
    switch (form) {
    case GuardForm::None: return false;
    case GuardForm::EntryAware: return s.EditMode == 0 && s.NewRecordMode == 0;
    case GuardForm::EditOnly: return s.EditMode == 0;
    }
    return false;
}

// Each mode counts only when it equals exactly 1.
bool holds(const MainState& s, AlignWhen when) {
    switch (when) {
    case AlignWhen::Never: return false;
    case AlignWhen::Editing: return s.EditMode == 1;
    case AlignWhen::Entering: return s.NewRecordMode == 1;
    case AlignWhen::EditingOrEntering: return s.EditMode == 1 || s.NewRecordMode == 1;
    }
    return false;
}

// Linear search by name; an unknown box throws std::out_of_range naming it.
const FieldGuardRow& fieldGuardRow(std::string_view box) {
    for (const auto& row : kRows)
        if (row.box == box) return row;
    throw std::out_of_range("no edit guard for " + std::string(box));
}
} // namespace

bool editGuardAnswers(MainForm& f, std::string_view box, FieldEvent event) {
    const FieldGuardRow& row = fieldGuardRow(box);
    // A false return lets the caller's procedure carry on.
    const GuardRule& rule = event == FieldEvent::GotFocus ? row.onGotFocus : row.onClick;
    if (!holds(f.s, rule.form)) return false;
    // In browsing such a box never keeps the focus, so a click that finds it
    // elsewhere is the click whose GotFocus guard has just answered.
    const bool focusNoticeJustShown = event == FieldEvent::Click && !f.recordBox(box).hasFocus() &&
                                      holds(f.s, row.onGotFocus.form);
    // A browsing click on txtDirector: its click rule holds, the box lacks the focus and its
    // GotFocus rule holds, so it returns true and shows no second notice.
    if (focusNoticeJustShown && !rule.alsoAfterFocusNotice) return true;
    if (rule.notice == GuardNotice::Plain) f.msg("Hit Edit To Change");
    else f.editGuardNotice(std::string(rule.title));
    // Moving the focus away is what keeps guarded boxes from holding the focus while browsing.
    if (rule.focusToSave) f.ctl("cmdSave").setFocus();
    return true;
}

// Only ever left-aligns; nothing here turns a box back to centred.
void alignForEdit(MainForm& f, std::string_view box, FieldEvent event) {
    const FieldGuardRow& row = fieldGuardRow(box);
    if (holds(f.s, event == FieldEvent::GotFocus ? row.alignOnGotFocus : row.alignOnClick))
        f.recordBox(box).setAlignment(forms::Alignment::Left);
}

} // namespace app
