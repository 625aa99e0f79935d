// The View Files menu: one index at a time on the record page, one film per
// step in case-blind title order. The menu item opens the view at its
// current line (line 1 for a new view); Next and Back step IndexPos and call
// the same procedure again.
#include "browse/AlphaViews.h"

#include "browse/IndexWalk.h"
#include "browse/OpenWork.h"
#include "browse/ViewTexts.h"

#include <array>

namespace browse {

using app::MainForm;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

struct AlphaView {
    std::string_view view;
    const char* menu;
    std::function<void()> app::BrowseServices::*procedure;
    bool readsCountFile; // the titles view tests TitleCount as last read
    const char* notSortedText;
    const char* notSortedTitle;
    bool endsEditMode;
    const char* head;
    const char* endText;
    const char* searchTitle; // of the end and empty-index messages
    const char* emptyText;   // nullptr: no test for an empty index
    bool emptyBoxPlain;      // the empty-index box has no icon and no title of its own
};

const std::array<AlphaView, 4> kAlphaViews{{
    {"Title", "mnuByTitle", &app::BrowseServices::mnuByTitle_Click, false, kNotSortedCanViewed, kPrintProgramTitle,
     true, "    Viewing All Titles Alphabetically", kEndOfFile, "ALPHA TITLE SEARCH", nullptr, false},
    {"DVD", "mnuByDVD", &app::BrowseServices::mnuByDVD_Click, true, kNotSortedCanViewed, kProgramTitle, false,
     "Viewing All DVD Titles Alphabetically", kEndOfFile, "ALPHA DVD TITLE SEARCH",
     "There are No DVD Discs in Library or Files need to Be Sorted", false},
    {"Laser", "mnuByLaser", &app::BrowseServices::mnuByLaser_Click, true, kNotSortedCanBeViewed, kProgramTitle,
     false, "Viewing All Laser Disc Titles Alphabetically", kEndOfFile, "ALPHA LASER TITLE SEARCH",
     "There are No Laser Discs in Library or Files need to Be Sorted", false},
    {"VHS", "mnuByVHS", &app::BrowseServices::mnuByVHS_Click, true, kNotSortedCanBeViewed, kProgramTitle, false,
     "  Viewing All VHS Titles Alphabetically", "          End of file!", "ALPHA VHS TITLE SEARCH",
     "There are No VHS Tapes in Library or Files need to Be Sorted", true},
}};

// The index is empty: the view's message, then Reset. The VHS view first
// clears the view state itself, applying a pending New's correction.
void emptyIndex(MainForm& f, const AlphaView& v) {
    auto& s = f.s;
    if (v.emptyBoxPlain) {
        f.msg(v.emptyText);
        s.EditMode = 0;
        s.PageNo = 0;
        if (s.NewPending == 1) s.CountDrop = 1;
        s.ViewMode.clear();
        s.IndexPos = 0;
        s.ScanBackward = 0;
    } else {
        f.notice(v.emptyText, v.searchTitle);
    }
    f.cmdReset_Click();
}

void endOfIndex(MainForm& f, const AlphaView& v) {
    f.beep();
    f.notice(v.endText, v.searchTitle);
    f.cmdReset_Click();
}

void showAlphaView(MainForm& f, const AlphaView& v) {
    auto& s = f.s;
    const IndexFileSpec& spec = *IndexFileFor(v.view);
    const bool sorted = v.readsCountFile ? ReadCount(f, spec) : s.TitleCount != "0";
    if (!sorted) {
        f.notice(v.notSortedText, v.notSortedTitle);
        f.NoOp();
        f.cmdReset_Click();
        return;
    }
    s.ViewKind = 2;
    if (v.endsEditMode) s.EditMode = 0;
    // A view goes on only on its own index; one that a search, report or
    // sort run closed or replaced meanwhile starts again at its first line.
    const bool heldOpen = f.files.isOpen(kIndexFile) && f.files.nameOf(kIndexFile) == spec.indexFile;
    if (s.ViewMode != v.view || !heldOpen) {
        f.files.close(kIndexFile);
        s.IndexPos = 0;
    }
    f.ctl("cmdPrevious").setEnabled(true);
    s.ViewMode = v.view;
    f.ctl("lblHead").setCaption(v.head);
    if (s.IndexPos == 0) {
        OpenIndex(f, spec);
        if (v.emptyText && f.files.lof(kIndexFile) / kIndexLine == 0) return emptyIndex(f, v);
        s.IndexPos = 1;
    }

    IndexWalk walk(f);
    // A damaged line (no record of the file) is passed over to the next one.
    for (;; ++s.IndexPos) {
        if (s.IndexPos > walk.lines() || !walk.readLinePassingBlank()) return endOfIndex(f, v);
        if (walk.recordUsable()) break;
    }
    s.RowMatched = 0;
    walk.loadRecord();
    s.CurrentRecord = s.IndexRecNo;
    f.ShowRecord();
}

} // namespace

void installAlphaViews(MainForm& f) {
    for (const auto& v : kAlphaViews) {
        f.browse.*v.procedure = [&f, &v] { showAlphaView(f, v); };
        f.w.menu(v.menu).onClick() = [&f, &v] {
            f.guarded([&f, &v] {
                SettleOpenWorkFirst(f);
                showAlphaView(f, v);
            });
        };
    }
}

} // namespace browse
