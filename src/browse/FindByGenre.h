#pragma once
// Find By Genre: steps through the films of one genre in title order, one
// film a call. It asks once for a genre code, walks the title index
// "Titlekem.Dat" (file number 2) forward from line 1 and shows the first
// film whose genre contains the code; from then on Next and Back move the
// line and call it again, which walks on in their direction. Either end of
// the index, an index line that names no record, and an index that can no
// longer be read end the walk through Reset.

#include "app/MainForm.h"

#include <string>
#include <string_view>

namespace browse {

// The name this search gives a genre code typed in any case; empty when it
// is none of the twenty codes.
std::string GenreNameOf(std::string_view code);

void mnuFindGenre_Click(app::MainForm& f);

// The menu item, and the search as Next and Back go on with it.
void installFindByGenre(app::MainForm& f);

} // namespace browse
