// Stand-ins for the alphabetical views and the genre search, as far as the
// record commands rely on them: Next and Back step a view through these.
// The real views replace them.
#include "records/RecordCommands.h"
#include "records/Settings.h"

#include "platform/text/VbText.h"

#include <array>

namespace app {
using namespace records;

namespace {
constexpr int kIndexFileNumber = 2;
constexpr int kIndexLineLength = 49;
constexpr const char* kTitleIndex = "Titlekem.Dat";

struct AlphaView {
    std::string_view view;            // the ViewMode word
    const char* countFile;            // nullptr: the title view tests TitleCount as it stands
    std::string MainState::*count;
    std::string_view notSortedText, notSortedTitle;
    bool endsEditMode;
    std::string_view head;
    const char* indexFile;
    std::string_view emptyIndexText; // empty: the view has no message of its own for it
    std::string_view searchTitle;
};

constexpr const char* kNotSorted = "Records have not been sorted.  Records must be sorted before records can viewed!";
constexpr const char* kNotSortedBe = "Records have not been sorted.  Records must be sorted before records can be viewed!";

const std::array<AlphaView, 4> kAlphaViews{{
    {"Title", nullptr, &MainState::TitleCount, kNotSorted, "Reelkeep Vantor Edition Print Program", true,
     "    Viewing All Titles Alphabetically", "Titlekem.Dat", "", "ALPHA TITLE SEARCH"},
    {"DVD", "DVDkem", &MainState::DVDCount, kNotSorted, "Reelkeep Vantor Edition", false,
     "Viewing All DVD Titles Alphabetically", "DVDkem.Dat",
     "There are No DVD Discs in Library or Files need to Be Sorted", "ALPHA DVD TITLE SEARCH"},
    {"Laser", "Laserkem", &MainState::LaserCount, kNotSortedBe, "Reelkeep Vantor Edition", false,
     "Viewing All Laser Disc Titles Alphabetically", "Laserkem.Dat",
     "There are No Laser Discs in Library or Files need to Be Sorted", "ALPHA LASER TITLE SEARCH"},
    {"VHS", "VHSkem", &MainState::VHSCount, kNotSortedBe, "Reelkeep Vantor Edition", false,
     "  Viewing All VHS Titles Alphabetically", "VHSkem.Dat",
     "There are No VHS Tapes in Library or Files need to Be Sorted", "ALPHA VHS TITLE SEARCH"},
}};

void openIndex(MainForm& f, const char* name) {
    if (f.files.isOpen(kIndexFileNumber)) return;
    if (auto st = f.files.openRandom(kIndexFileNumber, name, kIndexLineLength); !st)
        throw FileError(std::string("The index file ") + name + " could not be opened.\r\n" + st.message);
}

std::int64_t indexLines(MainForm& f) { return f.files.lof(kIndexFileNumber) / kIndexLineLength; }

// Line `line` of the open index into IndexRec; past the end it reads blank.
void readIndexLine(MainForm& f, std::int64_t line) {
    std::string bytes;
    if (auto st = f.files.get(kIndexFileNumber, line, bytes); !st)
        throw FileError("The index file could not be read.\r\n" + st.message);
    f.s.IndexRec = bytes;
}

bool titleBlank(const std::string& indexLine) { return indexLine.substr(0, 40) == std::string(40, ' '); }
std::int64_t recordNumberOf(const std::string& indexLine) {
    return platform::ValInt(indexLine.substr(40, 7));
}

void showAlphaView(MainForm& f, const AlphaView& v) {
    auto& s = f.s;
    if (v.countFile) s.*v.count = ReadIndexCount(f.files, 3, v.countFile, v.indexFile);
    if (s.*v.count == "0") {
        f.notice(std::string(v.notSortedText), std::string(v.notSortedTitle));
        f.NoOp();
        f.cmdReset_Click();
        return;
    }
    f.ctl("cmdPrevious").setEnabled(true);
    s.ViewKind = 2;
    if (v.endsEditMode) s.EditMode = 0;
    if (s.ViewMode != v.view) {
        f.files.close(kIndexFileNumber);
        s.IndexPos = 0;
    }
    s.ViewMode = v.view;
    f.ctl("lblHead").setCaption(std::string(v.head));
    openIndex(f, v.indexFile);
    if (s.IndexPos == 0) s.IndexPos = 1;

    if (!v.emptyIndexText.empty() && indexLines(f) == 0) {
        f.notice(std::string(v.emptyIndexText), std::string(v.searchTitle));
        if (v.view == "VHS") {
            if (s.NewPending == 1) s.CountDrop = 1;
            s.EditMode = 0;
            s.PageNo = 0;
            s.ViewMode.clear();
            s.IndexPos = 0;
            s.ScanBackward = 0;
        }
        f.cmdReset_Click();
        return;
    }

    readIndexLine(f, s.IndexPos);
    if (titleBlank(s.IndexRec)) readIndexLine(f, ++s.IndexPos);
    if (s.IndexPos >= indexLines(f) + 1) {
        f.beep();
        s.ViewKind = 0;
        f.notice("End of file!", std::string(v.searchTitle));
        f.cmdReset_Click();
        return;
    }
    const std::int64_t number = recordNumberOf(s.IndexRec);
    if (number == 0) {
        f.ctl("txtTitle").setFocus();
        return;
    }
    f.readRecord(number);
    s.CurrentRecord = number;
    if (v.view == "Title" && f.box("txtFormat").text() == "V") f.box("txtFormat").setText("VHS");
    f.ShowRecord();
    f.w.show();
}

// The genre search as Next and Back go on with it: no prompt, the genre
// already chosen, forward or (ScanBackward 1) backward from line IndexPos.
void findGenre(MainForm& f) {
    auto& s = f.s;
    s.BrowseMode = 3;
    f.ctl("cmdPrevious").setEnabled(true);
    f.ctl("cmdNext").setEnabled(true);
    openIndex(f, kTitleIndex);
    const std::int64_t lines = indexLines(f);
    for (;; s.IndexPos += s.ScanBackward == 1 ? -1 : 1) {
        if (s.IndexPos < 1) {
            f.beep();
            f.notice("Top of file encountered!");
            f.cmdReset_Click();
            return;
        }
        if (s.IndexPos > lines) {
            f.beep();
            f.notice(s.HitCount > 0 ? "End of file!" : "The search for " + s.GenreName + " genre was not found.",
                     "GENRE SEARCH");
            f.cmdReset_Click();
            return;
        }
        readIndexLine(f, s.IndexPos);
        const std::int64_t number = recordNumberOf(s.IndexRec);
        if (number < 1) continue;
        CatalogRecord record = ReadAhead(f, number);
        if (platform::Trim(record.field("Genre")) != s.GenreFilter) continue;
        s.RecBuf = std::move(record);
        s.CurrentRecord = number;
        f.ShowRecord();
        f.ctl("lblHead").setCaption("Viewing Files For " + s.GenreName + "  Alphabetically");
        return;
    }
}

} // namespace

void installBrowseStandIns(MainForm& f) {
    f.browse.mnuByTitle_Click = [&f] { showAlphaView(f, kAlphaViews[0]); };
    f.browse.mnuByDVD_Click = [&f] { showAlphaView(f, kAlphaViews[1]); };
    f.browse.mnuByLaser_Click = [&f] { showAlphaView(f, kAlphaViews[2]); };
    f.browse.mnuByVHS_Click = [&f] { showAlphaView(f, kAlphaViews[3]); };
    f.browse.mnuFindGenre_Click = [&f] { findGenre(f); };
}

} // namespace app
