#pragma once
// The edit guard of the record boxes and their left alignment while a record
// is edited or entered, as one table: each box's notice title (not always
// its label's caption), which modes the guard answers in, where the focus
// goes after the notice, and when the box turns to left alignment.

#include "app/MainForm.h"

#include <string_view>

namespace app {
using namespace records;

// When a guard answers.
enum class GuardForm {
    None,
    EntryAware, // EditMode 0 and NewRecordMode 0: browsing only
    EditOnly,   // EditMode 0, whatever NewRecordMode holds
};

enum class GuardNotice {
    Titled, // "Hit edit to change.", exclamation, titled with the box's title
    Plain,  // the format box's "Hit Edit To Change": no icon, the application's title
};

struct GuardRule {
    GuardForm form = GuardForm::None;
    std::string_view title;
    bool focusToSave = false;
    GuardNotice notice = GuardNotice::Titled;
    // A click on a box whose GotFocus guard has just answered the same click
    // shows its own notice as well; false keeps the person to one notice.
    bool alsoAfterFocusNotice = true;
};

// When a box turns to left alignment (the record boxes are designed centred).
enum class AlignWhen { Never, Editing, Entering, EditingOrEntering };

struct FieldGuardRow {
    std::string_view box;
    GuardRule onGotFocus;
    GuardRule onClick;
    AlignWhen alignOnGotFocus = AlignWhen::Never;
    AlignWhen alignOnClick = AlignWhen::Never;
};

enum class FieldEvent { GotFocus, Click };

// The guard of `box` for the event: when it holds, shows the notice, moves
// the focus as the table says and returns true; the procedure then stops.
bool editGuardAnswers(MainForm& f, std::string_view box, FieldEvent event);
// Left-aligns `box` when the table's rule for the event holds in this mode.
void alignForEdit(MainForm& f, std::string_view box, FieldEvent event);

} // namespace app
