// The grid's Next and Back: the next 20 films of the list that is up, or the
// 20 before the page shown.
#include "browse/IndexWalk.h"
#include "browse/ListPage.h"
#include "browse/ListViews.h"

namespace browse {

using app::MainForm;

namespace {

// Whether file 2 still holds the index of the list that is up. A search,
// report, view or sort run may have closed it, opened another file there or
// rewritten it; the list cannot go on then. The genre search walks the
// titles index itself, so after it the file is held but its place is the
// search's (BrowseMode 3), not the list's.
bool listIndexHeld(const MainForm& f) {
    const IndexFileSpec* spec = IndexFileFor(f.s.ViewMode);
    return spec && IndexHeld(f, *spec) && f.s.BrowseMode != 3;
}

// Back passed the first line: the list ends.
void topOfIndex(MainForm& f) {
    f.beep();
    f.notice("Top of file encountered!");
    f.files.close(kIndexFile);
    f.s.IndexPos = 0;
    f.s.ShowNext20 = 0;
    f.ctl("cmdPrev20").setVisible(false);
    for (auto name : {"cmdPrevious", "cmdReset", "cmdNext"}) f.ctl(name).setVisible(true);
    f.cmdReset_Click();
}

// Walks backward over the films of the page shown (counted in BackCount)
// and fills the rows from the bottom up with the films before them. Every
// line read is shown on the record page.
void walkBack(MainForm& f) {
    auto& s = f.s;
    IndexWalk walk(f);
    for (;;) {
        if (s.IndexPos <= 1) return topOfIndex(f);
        walk.readLine(--s.IndexPos);
        if (TitleBlank(s.IndexRec)) {
            if (s.IndexPos > 1) --s.IndexPos;
            walk.readLine(s.IndexPos);
        }
        // A damaged line names no record of the file: passed over.
        if (!walk.recordUsable()) continue;
        walk.loadRecord();
        s.CurrentRecord = s.IndexRecNo;
        f.ShowRecord();

        const std::size_t at = GenreMatchPos(s.RecBuf.field("Genre"), s.GenreFilter);
        if (at == 0) continue;
        ++s.BackCount;
        if (s.BackCount < kListRows) continue;
        if (s.BackCount == kListRows && at == 1) ++s.BackCount;

        FillListRow(f, s.HitCount);
        if (s.HitCount == 0) {
            s.HitCount = kListRows;
            return;
        }
        --s.HitCount;
    }
}

} // namespace

void cmdNext20_Click(MainForm& f) {
    auto& s = f.s;
    // A search run over the list leaves its own HitCount, so whether the list
    // can go on is told by its index alone, as Back tells it.
    const bool listUp = s.ListGuard == 2;
    if (listUp && !listIndexHeld(f)) {
        f.cmdReset_Click();
        return;
    }
    ++s.IndexPos;
    if (!listUp || s.HitCount != kListRows) return;
    s.PageRequest = 4;
    s.HitCount = 0;
    mnuFindAllGenre_Click(f, GenreListCall::NextPage);
}

void cmdPrev20_Click(MainForm& f) {
    auto& s = f.s;
    f.w.setHelpContextId(260);
    if (s.ShowNext20 == 1) f.ctl("cmdNext20").setVisible(true);
    if (!listIndexHeld(f)) {
        f.cmdReset_Click();
        return;
    }
    if (s.PageRequest == 4)
        s.HitCount = kListRows - 1;
    else
        --s.IndexPos;
    EndingOnFailure(f, [&f] { walkBack(f); });
}

} // namespace browse
