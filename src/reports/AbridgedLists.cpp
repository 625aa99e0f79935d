// The four abridged lists: one line per film of a whole index with its
// title, year, genre name and format word. One procedure, four rows of values.
#include "reports/Reports.h"

#include "reports/ReportFrame.h"

#include "platform/text/VbText.h"
#include "browse/IndexWalk.h"

#include <array>

namespace reports {

namespace {
using platform::Num;
using platform::Tab;

// One row of kLists. RunForMenu builds an Abridged from the row whose menu matches the clicked
// item, and every step reads its differences from that row.
struct AbridgedList {
    ReportValues values;
    std::string_view menu;
    std::string_view viewMode;
    bool countsAfterYes;    // HitCount and HeadingsFlag set only once the question is answered Yes
    bool blankBeforeFont;   // the page start's first blank line comes before the font is set
    int titleColumn;
    // The Laser and DVD rows print a rule between the last film and the totals; that rule is not
    // added to LineCount.
    bool ruleBeforeTotals;
    std::string_view head;
    std::string_view notSorted;
    std::string_view question; // then the estimate's first five characters and its unit
    std::string_view titleText;
    std::string_view totalsText; // then the number item
    int totalsColumn;            // 0: no column item
};

// All four rows break at 56 lines and pad to the footer, so a page break fills blank lines up to
// kFooterLine before the page number at footerColumn.
const std::array<AbridgedList, 4> kLists{{
    {.values = {"Print All Titles (Abridged)", "Title", 56, 35, true},
     .menu = "mnuShort",
     .viewMode = "Title",
     .countsAfterYes = false,
     .blankBeforeFont = true,
     .titleColumn = 5,
     .ruleBeforeTotals = false,
     .head = "All Titles Abridged Print Program",
     .notSorted = "Records have not been sorted.  Records must be sorted before a report can be written!",
     .question = "Are you sure you want to Print Abridged List?,  This List only prints Title, Date, Genre and "
                 "Format. It will take ",
     .titleText = "Reelkeep Vantor Edition Short Print List    ",
     .totalsText = "TOTAL FILM(S)  ",
     .totalsColumn = 0},
    {.values = {"Print All Laser Titles (Abridged)", "Laser", 56, 38, true},
     .menu = "mnuLaser",
     .viewMode = "Laser",
     .countsAfterYes = false,
     .blankBeforeFont = false,
     .titleColumn = 9,
     .ruleBeforeTotals = true,
     .head = "All Laser Titles Abridged Print Program",
     .notSorted = "Laser Records have not been sorted, or there are no records to sort.  Records must be sorted "
                  "before a report can be written!",
     .question = "Do you want to print laser disc library?  This list only prints Title, Date, Genre and Format. "
                 "It will take ",
     .titleText = "Reelkeep Vantor Edition Laser List    ",
     .totalsText = "TOTAL LASER FILM(S)  ",
     .totalsColumn = 0},
    {.values = {"Print All VHS Titles (Abridged)", "VHS", 56, 38, true},
     .menu = "mnuVHS",
     .viewMode = "VHS",
     .countsAfterYes = true,
     .blankBeforeFont = false,
     .titleColumn = 9,
     .ruleBeforeTotals = false,
     .head = "All VHS Titles Abridged Print Program",
     .notSorted = "VHS Records have not been sorted, or there are no records to sort.  Records must be sorted "
                  "before a report can be written!",
     .question = "Do you want to print VHS library?  This list only prints Title, Date, Genre and Format. It will "
                 "take ",
     .titleText = "Reelkeep Vantor Edition VHS List   ",
     .totalsText = "TOTAL VHS FILM(S) ",
     .totalsColumn = 0},
    {.values = {"Print All DVD Titles (Abridged)", "DVD", 56, 38, true},
     .menu = "mnuDVD",
     .viewMode = "DVD",
     .countsAfterYes = false,
     .blankBeforeFont = false,
     .titleColumn = 9,
     .ruleBeforeTotals = true,
     .head = "All DVD Titles Abridged Print Program",
     .notSorted = "DVD Records have not been sorted, or there are no records to sort.  Records must be sorted "
                  "before a report can be written!",
     .question = "Do you want to print DVD disc library?  This list only prints Title, Date, Genre and Format. It "
                 "will take ",
     .titleText = "Reelkeep Vantor Edition DVD List     ",
     .totalsText = "TOTAL DVD FILM(S)  ",
     .totalsColumn = 3},
}};

// The estimate divides the index count by 53, after raising any smaller count to 53, so it is
// never under one page. A count of 120 gives 120/53, so PageEstimate is " 2.26415094339623" and
// the question shows its first five characters, " 2.26", with " pages to print."; a count of 10
// becomes 53 and gives " 1" with " page to print."
constexpr int kFilmsToAPage = 53;

class Abridged : public ReportSteps {
public:
    explicit Abridged(const AbridgedList& list) : list_(list) {}

    // Returns false, ending the command before any page starts, when the count file fails or the
    // answer is No. For the VHS row a No leaves HitCount and HeadingsFlag as they were; the other
    // rows reset them before asking.
    bool start(ReportRun& r) override {
        auto& s = r.s;
        s.ViewMode = list_.viewMode;
        r.f.ctl("lblHead").setCaption(std::string(list_.head));
        // The count file is the list's test of a sort, read as the lists
        // read it: a count its index disagrees with reads as not sorted.
        const browse::IndexFileSpec& index = *browse::IndexFileFor(list_.values.index);
        if (!browse::ReadCount(r.f, index)) {
            // The notice and Reset end the command here; Run sees false and prints nothing.
            r.f.notice(std::string(list_.notSorted), kPrintTitle);
            r.f.NoOp();
            r.f.cmdReset_Click();
            return false;
        }
        // index.count names the MainState member that holds the count text; ValInt turns it into a
        // number.
        s.EstimateCount = static_cast<std::int32_t>(platform::ValInt(s.*index.count));
        if (s.EstimateCount < kFilmsToAPage) s.EstimateCount = kFilmsToAPage;
        r.estimate(static_cast<double>(s.EstimateCount) / kFilmsToAPage);
        s.PageNo = 1;
        if (!list_.countsAfterYes) startCounting(s);
        if (!r.confirm(list_.question)) return false;
        if (list_.countsAfterYes) startCounting(s);
        return true;
    }

    // Runs once before the walk and again from pageBreakTest after each NewPage. The column
    // headings print only while HeadingsFlag is 1; startCounting sets it and this method clears it
    // at its end, so only the first page has them.
    void pageStart(ReportRun& r) override {
        auto& p = r.printer;
        if (list_.blankBeforeFont) r.BlankLines(1);
        r.setFont();
        if (!list_.blankBeforeFont) r.BlankLines(1);
        p.FontBold = true;
        r.titleLine(list_.titleColumn, list_.titleText);
        // A fixed charge of six lines for the page top, whichever order the blank line and the
        // font took.
        r.LineCount += 6;
        r.BlankLines(1);
        if (r.s.HeadingsFlag == 1) {
            p.FontUnderline = true;
            p.Print({Tab{3}, "Title" + std::string(36, ' ') + "Date" + std::string(5, ' ') + "Genre" +
                                 std::string(17, ' ') + "Format "});
            r.LineCount += 2;
            p.FontUnderline = false;
            p.Print({});
        }
        r.s.HeadingsFlag = 0;
    }

    // ShowRecord first puts the film Run just loaded into the boxes that the line reads. Because
    // the line is counted before pageBreakTest, the line that brings LineCount to 56 breaks the
    // page.
    void film(ReportRun& r) override {
        auto& f = r.f;
        auto& p = r.printer;
        f.ShowRecord();
        p.FontBold = true;
        p.Print({Trimmed(f, "txtTitle"), Tab{44}, Trimmed(f, "txtYear"), Tab{53}, f.box("txtGenreList").text(),
                 Tab{75}, f.box("txtFormat").text()});
        ++r.LineCount;
        ++r.s.HitCount;
        p.FontBold = false;
        r.pageBreakTest();
    }

    // Counting the rule's line shortens the padding in pageBreakTest by one, so the footer still
    // lands at kFooterLine.
    void beforeFooter(ReportRun& r) override {
        r.rule();
        ++r.LineCount;
    }

    void end(ReportRun& r) override {
        auto& p = r.printer;
        if (list_.ruleBeforeTotals) r.rule();
        p.Print({});
        ++r.LineCount;
        p.FontBold = true;
        // Only the DVD row has a totals column (3); the other rows print the totals at the start
        // of the line.
        if (list_.totalsColumn > 0)
            p.Print({Tab{list_.totalsColumn}, list_.totalsText, Num{r.s.HitCount}});
        else
            p.Print({list_.totalsText, Num{r.s.HitCount}});
        // Pads the last page to kFooterLine like a full page; a page already at or past that line
        // gets no blank lines.
        r.BlankLines(kFooterLine - r.LineCount);
        r.footer();
        p.FontBold = false;
        p.EndDoc();
        r.f.beep();
        r.complete("End of file!   Please wait. ", " page to print.", kPrintTitle);
    }

private:
    // Zeroes the film count and asks for headings on the next page start; start calls it once per
    // run, before or after the question.
    static void startCounting(app::MainState& s) {
        s.HitCount = 0;
        s.HeadingsFlag = 1;
    }
    const AbridgedList& list_;
};
} // namespace

void PrintAbridged(app::MainForm& f, platform::Printer& printer, std::string_view menu) {
    RunForMenu<Abridged>(f, printer, kLists, menu);
}

} // namespace reports
