#pragma once
// Leaving "Your Rating" (txtRatings), the last box of page 2: the record on
// the form is written and the four index files rebuilt, so a new film is
// listed in title order without a separate Sort. What happens depends on the
// mode and on what the two switch boxes txtAutoSave and txtAutoSort show.
// Last the record's number goes into the file "Last" (" 7 " and CR LF),
// which Find Last Entry reads.

#include "app/MainForm.h"

#include <string_view>

namespace browse {

inline constexpr const char* kLastFile = "Last";

enum class AutoSaveOutcome {
    Nothing,           // only browsing: nothing is stored
    NoticeOnly,        // Auto Save off during an entry: a notice in lblSorting
    SaveAndSort,       // the record written and the indexes rebuilt
    SaveSortAndFinish, // ... and the entry ended through Save, page 1 shown
};

AutoSaveOutcome AutoSaveOutcomeFor(int newRecordMode, int editMode, std::string_view autoSaveShows,
                                   std::string_view autoSortShows);

void txtRatings_LostFocus(app::MainForm& f);

// Puts txtRatings_LostFocus into f.browse.
void installAutoSaveAndSort(app::MainForm& f);

} // namespace browse
