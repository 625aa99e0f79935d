// Next and Back: one record on in record-number order, or one line on in the
// sorted view that is up, whose own procedure then shows the record.
#include "records/RecordCommands.h"

#include <array>
#include <optional>

namespace app {
using namespace records;

namespace {
struct SortedView {
    std::string_view view;
    std::function<void()> BrowseServices::*show;
    bool nextEmptiesFormat;     // the title view shows the format from its own index
    std::string_view topText;   // Back before the first line
    std::string_view topTitle;
};
constexpr std::array<SortedView, 5> kSortedViews{{
    {"Title", &BrowseServices::mnuByTitle_Click, true, "Beginning of file encounter!", "ALPHA TITLE SEARCH"},
    {"Laser", &BrowseServices::mnuByLaser_Click, false, "Beginning of file encounter!", "ALPHA LASER TITLE SEARCH"},
    {"VHS", &BrowseServices::mnuByVHS_Click, false, "Beginning of file encounter!", "ALPHA VHS TITLE SEARCH"},
    {"DVD", &BrowseServices::mnuByDVD_Click, false, "Begining of file encountered!", "ALPHA DVD TITLE SEARCH"},
    {"Genre", &BrowseServices::mnuFindGenre_Click, false, "Beginning of file encounter!", "GENRE SEARCH"},
}};

const SortedView* sortedView(std::string_view viewMode) {
    for (const auto& v : kSortedViews)
        if (v.view == viewMode) return &v;
    return nullptr;
}

// Runs the view's procedure on the line the step moved to. When it fails,
// the line and hit count go back and the record still held is shown again,
// so the window is as it was before the step.
void stepView(MainForm& f, const SortedView& v, std::int64_t indexPos, std::int64_t hitCount) {
    try {
        (f.browse.*v.show)();
    } catch (const FileError&) {
        f.s.IndexPos = indexPos;
        f.s.HitCount = hitCount;
        f.ShowRecord();
        throw;
    }
}
} // namespace

void MainForm::cmdNext_Click() {
    w.setHelpContextId(240);
    if (s.NextBlocked == 1) return;
    SettleOpenWork();

    const SortedView* view = sortedView(s.ViewMode);
    // Plain record order reads the next record before anything on the window
    // changes; a word that names no view ("DVDkem") reads the same one again.
    std::optional<CatalogRecord> next;
    if (!view) next = ReadAhead(*this, s.ViewMode.empty() ? s.CurrentRecord + 1 : s.CurrentRecord);

    s.EditMode = 0;
    s.ScanBackward = 0;
    optNotesoff_Click();
    if (s.ViewMode.empty()) ++s.CurrentRecord;

    if (view) {
        const auto indexPos = s.IndexPos;
        const auto hitCount = s.HitCount;
        ++s.IndexPos;
        if (view->view == "Genre") ++s.HitCount;
        if (view->nextEmptiesFormat) box("txtFormat").setText("");
        box("txtLetter").setText("");
        stepView(*this, *view, indexPos, hitCount);
        return;
    }

    box("txtDirector").setText("");
    box("txtColor1").setText("");
    box("txtCLV1").setText("");
    s.RecBuf = *next;
    box("txtGenre").setText(s.RecBuf.field("Genre"));
    if (box("txtGenre").text().empty()) box("txtGenreList").setText("");
    box("txtLetter").setText("");
    ShowRecord();
    if (s.CurrentRecord > s.RecordCount) {
        beep();
        notice("End of file encountered!");
        cmdReset_Click();
    }
}

void MainForm::cmdPrevious_Click() {
    w.setHelpContextId(260);
    if (s.BrowseMode == 1) return;
    SettleOpenWork();

    const SortedView* view = sortedView(s.ViewMode);
    const bool atTop = s.CurrentRecord <= 1;
    std::optional<CatalogRecord> previous;
    if (!view) previous = ReadAhead(*this, atTop ? 1 : s.CurrentRecord - 1);

    for (auto name : {"txtDirector", "txtColor1", "txtCLV1", "txtFormat"}) box(name).setText("");
    s.EditMode = 0;
    optNotesoff_Click();
    if (s.ViewMode.empty()) ctl("lblHead").setCaption("To Write A New Record Click New or press Alt W ");

    if (view) {
        const auto indexPos = s.IndexPos;
        box("txtLetter").setText("");
        if (--s.IndexPos <= 0) {
            files.close(2);
            s.IndexPos = 0;
            beep();
            notice(std::string(view->topText), std::string(view->topTitle));
            cmdReset_Click();
            return;
        }
        if (view->view == "Genre") s.ScanBackward = 1;
        stepView(*this, *view, indexPos, s.HitCount);
        return;
    }

    if (atTop) {
        beep();
        notice("Top of file encountered!");
        s.RecBuf = *previous;
        ShowRecord();
        return;
    }
    --s.CurrentRecord;
    s.RecBuf = *previous;
    box("txtLetter").setText("");
    ShowRecord();
}

} // namespace app
