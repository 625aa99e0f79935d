// The forward page walk of every list: the first page of each View All
// command and every page that the grid's Next asks for.
#include "browse/ListPage.h"

#include "browse/IndexWalk.h"
#include "browse/ListViews.h"
#include "browse/ViewTexts.h"
#include "platform/text/VbText.h"

namespace browse {

using app::MainForm;
using platform::Trim;

namespace {
constexpr const char* kGridColumns[] = {"Text1", "Text2", "Text3"};

void setRow(MainForm& f, std::int64_t row, const std::string& title, const std::string& yearAndGenre,
            const std::string& format) {
    const int i = static_cast<int>(row);
    f.box("Text1", i).setText(title);
    f.box("Text2", i).setText(yearAndGenre);
    f.box("Text3", i).setText(format);
}

// Past the end of the index: the rows not written on this page are blanked,
// and the list ends.
void endOfIndex(MainForm& f) {
    auto& s = f.s;
    for (; s.HitCount < kListRows; ++s.HitCount) setRow(f, s.HitCount, "", "", "");
    f.msg(kEndOfFile);
    s.PageRequest = 0;
    f.files.close(kIndexFile);
    f.ctl("cmdPrev20").setVisible(false);
    f.cmdReset_Click();
}
} // namespace

void ShowListGrid(MainForm& f, bool visible) {
    for (auto column : kGridColumns)
        for (auto* cell : f.w.array(column)) cell->setVisible(visible);
}

void FillListRow(MainForm& f, std::int64_t row) {
    if (row < 0 || row >= kListRows) return;
    setRow(f, row, Trim(f.s.RecBuf.field("Title")),
           Trim(f.s.RecBuf.field("Year")) + std::string(14, ' ') + Trim(f.box("txtGenreList").text()),
           Trim(f.box("txtFormat").text()));
}

void FillListPage(MainForm& f, bool genreFilterApplies) {
    auto& s = f.s;
    IndexWalk walk(f);
    for (;; ++s.IndexPos) {
        if (s.IndexPos > walk.lines()) {
            f.beep();
            return endOfIndex(f);
        }
        if (!walk.readLinePassingBlank()) return endOfIndex(f);
        // A damaged line names no record of the file: passed over.
        if (!walk.recordUsable()) continue;
        if (genreFilterApplies) {
            s.LastMatchPos = static_cast<int>(GenreMatchPos(walk.genre(), s.GenreFilter));
            if (s.LastMatchPos == 0) continue;
        }
        walk.loadRecord();
        s.RowMatched = 1;
        s.CurrentRecord = s.IndexRecNo;
        f.ShowRecord();
        FillListRow(f, s.HitCount);
        ++s.HitCount;
        s.LastMatchPos = 0;
        if (s.HitCount >= kListRows) {
            f.ctl("cmdNext20").setVisible(true);
            f.ctl("cmdPrev20").setVisible(true);
            return;
        }
    }
}

} // namespace browse
