// Starting a list: the four View All commands and View All Genre.
#include "browse/ListViews.h"

#include "browse/IndexWalk.h"
#include "browse/ListPage.h"
#include "browse/OpenWork.h"
#include "browse/ViewTexts.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/text/VbText.h"

#include <array>
#include <optional>

namespace browse {

using app::MainForm;

namespace {

// One View All command: its menu, the notice shown when its count reads not sorted, the heading it
// starts with, and the buttons it enables. memberFor picks it by view word.
struct ListMember {
    std::string_view view;
    const char* menu;
    const char* notSortedText;
    const char* notSortedTitle;
    bool goesOnUnsorted; // the DVD list starts all the same after its message
    // nullopt leaves lblHead as it stands.
    std::optional<std::string_view> startHead;
    // True filters the first page by GenreFilter. ViewAllList clears that filter, so the page then
    // drops only films without a genre, whose GenreMatchPos is 0.
    bool filterOnFirstPage;
    // ViewAllList skips each nullptr entry.
    std::array<const char*, 5> enabled; // nullptr ends the list
};

const std::array<ListMember, 4> kListMembers{{
    {"Title", "mnuAllTitles", kNotSortedCanViewed, kPrintProgramTitle, false, std::nullopt, false,
     {"cmdPrevious"}},
    {"DVD", "mnualldvd", kNotSortedCanViewed, kProgramTitle, true, "    Viewing All DVD Titles", true,
     {"cmdPrevious", "cmdDelete", "cmdMatch", "cmdEdit", "cmdSave"}},
    {"Laser", "mnualllas", kNotSortedCanBeViewed, kProgramTitle, false, "    Viewing All Titles", true,
     {"cmdDelete", "cmdMatch", "cmdEdit", "cmdSave"}},
    {"VHS", "mnuAllVHS", kNotSortedCanBeViewed, kProgramTitle, false, "    Viewing All Titles", true,
     {"cmdPrevious", "cmdDelete", "cmdMatch", "cmdEdit", "cmdSave"}},
}};

constexpr const char* kGenrePrompt = "Enter Genre To Search:  Use 2 Letter Abreviation\r"
                                     "Examples\r"
                                     "AA  Action Adventure \r"
                                     "DR  Drama\r"
                                     "CO  Comedy\r"
                                     "upper or lower case";

// The grid's two buttons in the places of Back and Next, the page options
// out of the way.
void showListButtons(MainForm& f) {
    f.ctl("cmdPrev20").setVisible(true);
    f.ctl("cmdNext20").setVisible(true);
    f.ctl("cmdPrevious").setVisible(false);
    f.ctl("cmdNext").setVisible(false);
}

void hidePageOptions(MainForm& f) {
    f.ctl("optNotesoff").setVisible(false);
    f.ctl("optnoteson").setVisible(false);
}

// The grid shown at line 1 of the index, opened afresh as file 2.
void openAtFirstLine(MainForm& f, const IndexFileSpec& spec) {
    // IndexPos 1 is the line FillListPage reads first. OpenIndex keeps file 2 when it is already
    // open, so both callers close it beforehand to get this index from its start.
    f.s.CurrentRecord = 1;
    ShowListGrid(f, true);
    f.s.RowMatched = 0;
    f.s.IndexPos = 1;
    OpenIndex(f, spec);
}

// A word not in the table gets the Title row.
const ListMember& memberFor(std::string_view view) {
    for (const auto& m : kListMembers)
        if (m.view == view) return m;
    return kListMembers.front();
}

// Starts View All Genre on the titles index: counters and file 2 are reset and the grid buttons
// shown, then the genre code is asked for. An empty answer resets instead of opening the index.
void startGenreList(MainForm& f) {
    auto& s = f.s;
    s.IndexPos = 0;
    s.BackCount = 0;
    s.HitCount = 0;
    s.PageRequest = 0;
    f.files.close(kIndexFile);

    f.ctl("cmdPrev20").setVisible(true);
    f.ctl("cmdPrevious").setVisible(false);
    f.ctl("cmdMatch").setEnabled(true);
    f.ctl("cmdPrevious").setEnabled(true);
    f.ctl("cmdNext20").setVisible(true);
    f.ctl("cmdNext").setVisible(false);
    for (auto name : {"cmdDelete", "cmdMatch", "cmdEdit", "cmdSave"}) f.ctl(name).setEnabled(true);
    hidePageOptions(f);

    f.ctl("lblHead").setCaption("    Viewing Files For Genre");
    s.ViewMode = "Genre";
    s.GenreFilter = platform::InputBox(f.app, kGenrePrompt, "Search");
    if (s.GenreFilter.empty()) {
        f.cmdReset_Click();
        return;
    }
    // Upper-cased so that "aa" becomes "AA", matching the upper-cased genre code GenreMatchPos
    // searches.
    s.GenreFilter = platform::UCase(s.GenreFilter);
    // Opening and the first page run together under EndingOnFailure: a failed open or read ends
    // the list through Reset, so no ListGuard 2 or view word stays behind.
    EndingOnFailure(f, [&f] {
        openAtFirstLine(f, *IndexFileFor("Genre"));
        FillListPage(f, true);
    });
}

} // namespace

void ViewAllList(MainForm& f, std::string_view viewWord) {
    const ListMember& m = memberFor(viewWord);
    const IndexFileSpec& spec = *IndexFileFor(m.view);
    auto& s = f.s;
    s.GenreFilter.clear();
    s.ViewKind = 1;
    s.BrowseMode = 1;
    s.ShowNext20 = 1;
    s.ListGuard = 2;
    // A count reading "0" means not sorted. Every list but DVD shows its notice and resets; the
    // DVD list shows it and walks the index all the same.
    if (!ReadCount(f, spec)) {
        f.notice(m.notSortedText, m.notSortedTitle);
        if (!m.goesOnUnsorted) {
            f.cmdReset_Click();
            return;
        }
    }
    s.IndexPos = 0;
    s.BackCount = 0;
    s.HitCount = 0;
    f.files.close(kIndexFile);

    showListButtons(f);
    for (const char* name : m.enabled)
        if (name) f.ctl(name).setEnabled(true);
    hidePageOptions(f);

    if (m.startHead) f.ctl("lblHead").setCaption(std::string(*m.startHead));
    s.ViewMode = m.view;
    // The lambda runs at once inside EndingOnFailure, so capturing m and spec by reference is
    // enough.
    EndingOnFailure(f, [&f, &m, &spec] {
        openAtFirstLine(f, spec);
        FillListPage(f, m.filterOnFirstPage);
    });
}

// Both routes first need the titles count to say sorted. NextPage fills the next page of whatever
// list is up, from IndexPos, with the genre filter on; Menu starts a new genre list.
void mnuFindAllGenre_Click(MainForm& f, GenreListCall call) {
    auto& s = f.s;
    s.BrowseMode = 1;
    s.ShowNext20 = 1;
    // Whatever list is up, its next page is tested against the titles count.
    if (!ReadCount(f, *IndexFileFor("Title"))) {
        f.notice(kNotSortedCanViewed, kPrintProgramTitle);
        f.NoOp();
        f.cmdReset_Click();
        return;
    }
    s.ViewKind = 1;
    s.ListGuard = 2;
    // IndexPos and file 2 stay where cmdNext20 left them; only the row counter restarts.
    if (call == GenreListCall::NextPage) {
        s.HitCount = 0;
        EndingOnFailure(f, [&f] { FillListPage(f, true); });
        return;
    }
    startGenreList(f);
}

// Menu items settle open edit work through SettleOpenWorkFirst inside f.guarded before their list
// starts. The two grid buttons are wired through f.proc without that step.
void wireListViews(MainForm& f) {
    for (const auto& m : kListMembers)
        f.w.menu(m.menu).onClick() = [&f, view = m.view] {
            f.guarded([&] {
                SettleOpenWorkFirst(f);
                ViewAllList(f, view);
            });
        };
    f.w.menu("mnuFindAllGenre").onClick() = [&f] {
        f.guarded([&f] {
            SettleOpenWorkFirst(f);
            mnuFindAllGenre_Click(f, GenreListCall::Menu);
        });
    };
    f.ctl("cmdNext20").events().click = f.proc([&f](int) { cmdNext20_Click(f); });
    f.ctl("cmdPrev20").events().click = f.proc([&f](int) { cmdPrev20_Click(f); });
}

} // namespace browse
