#pragma once
// What the eight printed reports share: the print surface set up the same
// way, the title line and the rule, line counting with its page break and
// page-number footer, the walk over an index file, the question with its
// page estimate, the completion message and the closing Reset. Each report
// gives its own values and steps (ReportSteps); Run drives them in the
// reports' one order.

#include "app/MainForm.h"
#include "app/Title.h"
#include "platform/printer/Printer.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace reports {

using app::kPrintTitle;
inline constexpr int kFooterLine = 56; // blank lines fill a page up to here before its footer

// The values every report gives the frame.
struct ReportValues {
    std::string_view name;      // the menu caption; the job is spooled under it
    std::string_view index;     // the view word of the index it walks from its first line
    int pageLength;             // the page breaks once LineCount reaches it
    int footerColumn;
    bool padsToFooter;          // blank lines before the footer at a page break
};

class ReportRun;

// A report's own steps. The frame has closed the index, set IndexPos to 0
// and the job's name before start.
class ReportSteps {
public:
    virtual ~ReportSteps() = default;
    // Its view word, caption, check and question or input box; false ends
    // the command there without printing.
    virtual bool start(ReportRun& r) = 0;
    // The top of the first page and of every page after a break.
    virtual void pageStart(ReportRun& r) = 0;
    // One line of the walk: RecBuf and CurrentRecord hold its film. Prints
    // what the report prints of it, then runs the page-break test.
    virtual void film(ReportRun& r) = 0;
    // The report's own lines at a page break, before the footer.
    virtual void beforeFooter(ReportRun&) {}
    // The end of the index: the end block, EndDoc and the completion
    // message, or whatever else the report does there.
    virtual void end(ReportRun& r) = 0;
};

class ReportRun {
public:
    ReportRun(app::MainForm& f, platform::Printer& printer, const ReportValues& values)
        : f(f), s(f.s), printer(printer), values(values) {}

    app::MainForm& f;
    app::MainState& s;
    platform::Printer& printer;
    const ReportValues& values;
    std::int64_t LineCount = 0;

    // Font name and size of every report.
    void setFont();
    // n carriage returns, each a blank line; nothing for n of 0 or less.
    void BlankLines(std::int64_t n);
    // Tab(column), the title text, the date, two blanks and the time.
    void titleLine(int column, std::string_view text);
    // Tab(3) and 76 underscores.
    void rule();
    void footer();
    // The page break, once LineCount has reached the page length.
    void pageBreakTest();

    // The estimate of q pages into PageEstimate and EstimateUnitText.
    void estimate(double q);
    // MessageText is the question, the estimate's first five characters and
    // its unit; No empties ViewMode and ends the command.
    bool confirm(std::string_view question);
    // The completion message after EndDoc, then Reset.
    void complete(std::string_view prefix, std::string_view onePageWords, std::string_view title);

private:
    ReportSteps* steps_ = nullptr;
    friend void Run(app::MainForm&, platform::Printer&, const ReportValues&, ReportSteps&);
};

// Runs a report from its first step to its end. Open work is settled
// first. A printer or file that fails stops it with a message naming the
// failure; the job is given up and the report ends through Reset.
void Run(app::MainForm& f, platform::Printer& printer, const ReportValues& values, ReportSteps& steps);

// Runs the report of `rows` that menu item `menu` prints, with steps made
// from its row; nothing for a menu no row names.
template <class Steps, class Rows>
void RunForMenu(app::MainForm& f, platform::Printer& printer, const Rows& rows, std::string_view menu) {
    for (const auto& row : rows) {
        if (row.menu != menu) continue;
        Steps steps(row);
        Run(f, printer, row.values, steps);
    }
}

// q as the run time writes a number: a blank, the digits, the fraction
// only when there is one, at most 15 significant digits.
std::string NumberText(double q);
// The trimmed box text of a record box.
std::string Trimmed(app::MainForm& f, std::string_view box);

} // namespace reports
