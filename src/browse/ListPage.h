#pragma once
// The grid rows of a list and the helpers its page walks share.

#include "app/MainForm.h"
#include "browse/LeaveOver.h"

#include <cstdint>

namespace browse {

inline constexpr std::int64_t kListRows = 20;

// Writes the film just shown by ShowRecord into grid row `row`: Text1 its
// title, Text2 its year, 14 blanks and the genre name ShowRecord put in
// txtGenreList, Text3 the format word ShowRecord put in txtFormat.
void FillListRow(app::MainForm& f, std::int64_t row);

// The 60 boxes of the grid shown or hidden; their texts stay.
void ShowListGrid(app::MainForm& f, bool visible);

// Runs a page walk, with the opening of the index when the list starts; one
// that fails to open or read ends the list the way its end does, through
// Reset, and then the failure is told. One ended by any other error (no
// memory, a fault of the program's own) leaves the list without reading a
// file, so that no list guard or view word stays behind it.
template <class Walk> void EndingOnFailure(app::MainForm& f, Walk walk) {
    const ShownRecord shown = RecordShown(f);
    try {
        walk();
    } catch (const app::FileError&) {
        f.files.close(2);
        ResetOrLeaveOver(f, shown);
        throw;
    } catch (...) {
        LeaveOver(f, shown);
        throw;
    }
}

} // namespace browse
