#include "browse/SortRun.h"

#include "platform/sortengine/SortEngine.h"
#include "platform/text/VbText.h"
#include "records/Codes.h"
#include "records/Settings.h"

namespace browse {

using app::MainForm;
using app::MainState;

using records::kDvd;
using records::kLaser;
using records::kVhs;

const std::array<SortPass, 4> kSortPasses{{
    {records::kTitleIndexFile, records::kTitleCountFile, &MainState::TitleCount, "Sorting Titles", "000000", true},
    {kDvd.indexFile, kDvd.countFile, &MainState::DVDCount, "Sorting DVD", kDvd.code, false},
    {kLaser.indexFile, kLaser.countFile, &MainState::LaserCount, "Sorting Lasers", kLaser.code, false},
    {kVhs.indexFile, kVhs.countFile, &MainState::VHSCount, "Sorting VHS", kVhs.code, false},
}};

namespace {

constexpr std::string_view kTitleHead =
    "S(1,40,C,A) ALTSEQ(UPPER.ALT) OUTREC(1,40,Arrn,CRLF ) Include(1,40,C,GT,";
constexpr std::string_view kFormatHead =
    "S(1,40,C,A) ALTSEQ(UPPER.ALT) OUTREC(1,40,Arrn,CRLF ) Include(266,1,C,EQ,";
constexpr std::string_view kTitleTail = ") Record(649)";
constexpr std::string_view kFormatTail = ") Record(649) ";

// The count files are read back in this order.
constexpr std::size_t kReadBackOrder[] = {0, 2, 3, 1};

// The engine's record count and return code belong to the run: 0 before the
// first pass, and each pass hands in what the one before left.
struct EngineFigures {
    std::int32_t count = 0;
    std::int32_t rc = 0;
};

void readCountsBack(MainForm& f) {
    for (std::size_t p : kReadBackOrder) {
        const SortPass& pass = kSortPasses[p];
        f.s.*pass.count = records::ReadIndexCount(f.files, kCountFile, std::string(pass.countFile),
                                                   std::string(pass.indexFile));
    }
}

void showCounts(MainForm& f) {
    auto& line = f.ctl("lblsorted");
    line.setVisible(true);
    line.setCaption(app::CountsLine(f.s, "  "));
}

// The run ends here: the indexes and counts as they now stand are shown.
[[noreturn]] void endRun(MainForm& f, const std::string& told) {
    f.files.close(kIndexFile);
    readCountsBack(f);
    showCounts(f);
    throw app::FileError(told);
}

[[noreturn]] void stopRun(MainForm& f, const std::string& what, const std::string& why) {
    endRun(f, what + "\r\n" + why + "\r\nSort again once this is put right.");
}

void runPass(MainForm& f, const SortPass& pass, EngineFigures& engine) {
    const std::string index(pass.indexFile), countFile(pass.countFile);
    const bool first = &pass == &kSortPasses.front();
    // The last pass closes its index after its count is written (sortAndReadCounts).
    const bool last = &pass == &kSortPasses.back();

    // Opened, not created: a link to a missing index must not make a file
    // wherever it points (the run replaces the link itself).
    if (auto opened = f.files.openRandom(kIndexFile, index, kIndexLine, platform::FileTable::Missing::ReadsEmpty);
        !opened)
        stopRun(f, "The index file \"" + index + "\" could not be opened, so the records were not sorted.",
                opened.message);
    auto& status = f.ctl("lblSorting");
    if (first) status.setVisible(true);
    status.setCaption("\n\r" + std::string(pass.caption));

    // The engine reads the records by name: only while the name leads to
    // the file this program holds.
    if (auto held = f.files.heldFileStands(records::kRecordFile); !held)
        endRun(f, "The records were not sorted into \"" + index + "\".\r\n" + held.message);
    const auto outcome = sortengine::s_1mains(f.files.pathOf(records::kRecordFile), f.files.pathOf(index),
                                              SortStatementText(pass), engine.count, engine.rc);
    f.ctl("lblNumrec").setCaption(platform::Str(engine.count));
    f.ctl("lblRetcode").setCaption(platform::Str(engine.rc));
    // The engine renamed a new index into place; the number opened above
    // still reads the old one.
    f.files.close(kIndexFile);

    if (outcome.rc != sortengine::ReturnCode::Ok) {
        // The engine leaves the index empty; its count must not claim lines.
        std::string why = outcome.message;
        if (auto counted = f.files.replaceLine(countFile, f.ctl("lblNumrec").caption()); !counted)
            why += "\r\n" + counted.message;
        stopRun(f, "The records could not be sorted into \"" + index + "\"; it counts as not sorted until they are.",
                why);
    }
    if (last) {
        if (auto reopened = f.files.openRandom(kIndexFile, index, kIndexLine); !reopened)
            stopRun(f, "The index file \"" + index + "\" could not be opened after sorting.", reopened.message);
    } else {
        f.beep();
    }
    // Index first, then its count: a run killed between the two leaves a
    // count that disagrees with the index, which reads as not sorted.
    if (auto written = f.files.replaceLine(countFile, f.ctl("lblNumrec").caption()); !written)
        stopRun(f, "The count file \"" + countFile + "\" could not be written after sorting.", written.message);
    if (last) f.beep();
}

// Steps up to the counts read back; the callers differ in what they do to
// the status labels before the counts line is shown.
void sortAndReadCounts(MainForm& f) {
    // Refused before any pass: a run over a large catalogue would take its
    // full time only to write nothing.
    f.refuseIfReadOnly("the records were not sorted");
    f.files.close(kIndexFile);
    EngineFigures engine;
    for (const SortPass& pass : kSortPasses) runPass(f, pass, engine);
    f.files.close(kIndexFile);
    // Every index was rewritten under whatever view was up: back to record
    // order, and the window stops announcing the view. The Sort menu and
    // button then reset; the automatic save stays on the record it wrote, so
    // its caption and head must not go on naming the view (a new entry keeps
    // the caption and empty head New gave it).
    const bool viewWasUp = !f.s.ViewMode.empty();
    f.s.ViewMode.clear();
    f.s.IndexPos = 0;
    if (viewWasUp) {
        f.s.ViewKind = 0;
        // The genre walk ended with its index: New and Match work again.
        if (f.s.BrowseMode == 3) f.s.BrowseMode = 0;
        if (f.s.NewRecordMode == 0) f.ShowViewTexts();
    }
    readCountsBack(f);
}

void clearStatus(MainForm& f) {
    for (auto name : {"lblSorting", "lblNumrec", "lblRetcode"}) f.ctl(name).setCaption("");
}

} // namespace

std::string SortStatementText(const SortPass& pass) {
    const std::string quote = "\"";
    return std::string(pass.byTitle ? kTitleHead : kFormatHead) + quote + std::string(pass.filterValue) + quote +
           std::string(pass.byTitle ? kTitleTail : kFormatTail);
}

void SortIndexFiles(MainForm& f) {
    sortAndReadCounts(f);
    showCounts(f);
}

void cmdSort_Click(MainForm& f) {
    f.w.setHelpContextId(170);
    // Sorts whatever the Auto Sort setting says, in any mode: Reset then
    // offers to save an open edit.
    SortIndexFiles(f);
    clearStatus(f);
    f.ctl("cmdReset").setVisible(true);
    f.cmdReset_Click();
}

void mnuSort_Click(MainForm& f) {
    // A list or view read the indexes the run rewrites: it ends with the run,
    // the way every list and view ends, rather than staying on screen (a
    // list's grid and buttons while Edit, Delete and New do nothing; a view's
    // heading and caption while Next steps by record number).
    const bool viewWasUp = f.s.ListGuard == 2 || !f.s.ViewMode.empty();
    sortAndReadCounts(f);
    clearStatus(f);
    showCounts(f);
    if (viewWasUp) f.cmdReset_Click();
}

void wireSortCommands(MainForm& f) {
    f.ctl("cmdSort").events().click = f.proc([&f](int) { cmdSort_Click(f); });
    f.w.menu("mnuSort").onClick() = [&f] { f.guarded([&f] { mnuSort_Click(f); }); };
}

} // namespace browse
