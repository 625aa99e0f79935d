// Stand-in for the genre search, as far as the record commands rely on it:
// Next and Back step the genre view through it. The real search replaces it.
#include "browse/AlphaViews.h"
#include "browse/IndexWalk.h"

#include "platform/text/VbText.h"

namespace app {

namespace {

// The genre search as Next and Back go on with it: no prompt, the genre
// already chosen, forward or (ScanBackward 1) backward from line IndexPos.
void findGenre(MainForm& f) {
    auto& s = f.s;
    s.BrowseMode = 3;
    f.ctl("cmdPrevious").setEnabled(true);
    f.ctl("cmdNext").setEnabled(true);
    browse::OpenIndex(f, *browse::IndexFileFor("Genre"));
    browse::IndexWalk walk(f);
    for (;; s.IndexPos += s.ScanBackward == 1 ? -1 : 1) {
        if (s.IndexPos < 1) {
            f.beep();
            f.notice("Top of file encountered!");
            f.cmdReset_Click();
            return;
        }
        if (s.IndexPos > walk.lines()) {
            f.beep();
            f.notice(s.HitCount > 0 ? "End of file!" : "The search for " + s.GenreName + " genre was not found.",
                     "GENRE SEARCH");
            f.cmdReset_Click();
            return;
        }
        walk.readLine(s.IndexPos);
        if (!walk.recordUsable() || platform::Trim(walk.genre()) != s.GenreFilter) continue;
        walk.loadRecord();
        s.CurrentRecord = s.IndexRecNo;
        f.ShowRecord();
        f.ctl("lblHead").setCaption("Viewing Files For " + s.GenreName + "  Alphabetically");
        return;
    }
}

} // namespace

void installBrowseStandIns(MainForm& f) {
    browse::installAlphaViews(f);
    f.browse.mnuFindGenre_Click = [&f] { findGenre(f); };
}

} // namespace app
