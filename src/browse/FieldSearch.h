#pragma once
// The thirteen field searches of the Find menu and Match. All thirteen are
// one procedure driven by a table of kinds: each asks for a text, reads
// "Movkem.Dat" itself from record 1 on and shows the first record whose
// field (trimmed, upper-cased) contains it, the rating search the first
// whose rating equals it. Match runs the last search again from the record
// after the one shown, without asking. No index file is involved.

#include "app/MainForm.h"

#include <string>
#include <string_view>

namespace browse {

// What the hit caption appends to its text.
enum class HitField {
    None,      // no caption: lblHead keeps what ShowRecord put there
    AsStored,  // the field with its whole width
    Trimmed,   // the field without its blanks at both ends
    StarFound, // the star field that held the text
    Rating,    // "MPAA Rating is  " or, for a TV rating on the window, "TV Rating is  "
};

enum class FieldTest {
    Contains,   // the text anywhere in the field
    AnyStar,    // the text anywhere in one of Star1 to Star6
    WholeValue, // the field equal to the text
};

struct SearchKind {
    std::string_view menu; // the menu item's control, e.g. "mnuFindTitle"
    std::string_view word; // stored in LastSearchKind, read by Match
    std::string_view field;
    FieldTest test;
    std::string app::MainState::*term;      // the upper-cased text kept for Match
    std::string app::MainState::*typed;     // the answer as typed, when kept apart from term
    int app::MainState::*continueFlag;
    std::string_view prompt, inputTitle;
    std::string_view entryHeading;
    std::string_view hitCaption;
    HitField hitField;
    std::string_view endTitle, notFoundTitle;
    // The not-found text is notFoundOpen, the text, notFoundClose.
    std::string_view notFoundOpen, notFoundClose;
    // The title search: it blocks Next after its hit, it alone clears the
    // director search's flag, and it goes on with its text whatever view
    // was up.
    bool titleRules;
};

// One run of the search of `kind`, as its menu item or Match calls it.
void RunFieldSearch(app::MainForm& f, const SearchKind& kind);

void cmdMatch_Click(app::MainForm& f);

// The thirteen menu items and the Match button.
void wireFieldSearches(app::MainForm& f);

} // namespace browse
