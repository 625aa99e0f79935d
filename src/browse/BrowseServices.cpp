// What the main window calls of the browsing procedures (Next and Back step
// the alphabetical views and the genre search through these), in place as
// soon as the window is made.
#include "browse/AlphaViews.h"
#include "browse/FindByGenre.h"

namespace app {

void installBrowseServices(MainForm& f) {
    browse::installAlphaViews(f);
    browse::installFindByGenre(f);
}

} // namespace app
