#include "reports/ReportFrame.h"

#include "platform/ScopeGuard.h"
#include "platform/text/VbText.h"
#include "browse/IndexWalk.h"
#include "browse/LeaveOver.h"
#include "browse/OpenWork.h"

#include <cstdio>

namespace reports {

std::string NumberText(double q) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", q);
    return (q < 0 ? "" : " ") + std::string(buf);
}

std::string Trimmed(app::MainForm& f, std::string_view box) { return platform::Trim(f.recordBox(box).text()); }

void ReportRun::setFont() {
    printer.FontName = "Courier New";
    printer.FontSize = 12;
}

void ReportRun::BlankLines(std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) printer.PrintNoLineEnd({"\r"});
}

void ReportRun::titleLine(int column, std::string_view text) {
    const platform::DateTime now = printer.clock().now();
    printer.Print({platform::Tab{column},
                   std::string(text) + platform::ShortDate(now) + "  " + platform::LongTime(now)});
}

void ReportRun::rule() { printer.Print({platform::Tab{3}, std::string(76, '_')}); }

void ReportRun::footer() { printer.Print({platform::Tab{values.footerColumn}, "Page ", platform::Num{s.PageNo}}); }

void ReportRun::pageBreakTest() {
    if (LineCount < values.pageLength) return;
    printer.FontBold = true;
    steps_->beforeFooter(*this);
    if (values.padsToFooter) BlankLines(kFooterLine - LineCount);
    footer();
    printer.FontBold = false;
    printer.NewPage();
    ++s.PageNo;
    LineCount = 0;
    steps_->pageStart(*this);
}

void ReportRun::estimate(double q) {
    s.PageEstimate = NumberText(q);
    s.EstimateUnitText = q > 1 ? " pages to print." : " page to print.";
    // Less than a page is still one page.
    if (q < 1) s.PageEstimate = "1";
}

bool ReportRun::confirm(std::string_view question) {
    s.MessageText = std::string(question) + platform::Left(s.PageEstimate, 5) + s.EstimateUnitText;
    if (f.msg(s.MessageText, platform::MsgButtons::YesNo, platform::MsgIcon::Question, kPrintTitle) ==
        platform::MsgResult::Yes)
        return true;
    s.ViewMode.clear();
    return false;
}

void ReportRun::complete(std::string_view prefix, std::string_view onePageWords, std::string_view title) {
    s.ThereIsText = s.PageNo > 1 ? "There are " : "There is ";
    s.PagesText = s.PageNo > 1 ? " pages to print." : std::string(onePageWords);
    f.notice(std::string(prefix) + s.ThereIsText + std::to_string(s.PageNo) + s.PagesText, std::string(title));
    f.cmdReset_Click();
}

void Run(app::MainForm& f, platform::Printer& printer, const ReportValues& values, ReportSteps& steps) {
    browse::SettleOpenWorkFirst(f);
    ReportRun r(f, printer, values);
    r.steps_ = &steps;
    const browse::ShownRecord shown = browse::RecordShown(f);
    // Nothing of a report that fails counts as printed: its job is given up
    // and the report ends through Reset.
    auto stop = [&](const char* failed, const char* why) {
        printer.KillDoc();
        f.notice(std::string(values.name) + " was not printed" + failed + "\r\n" + why, kPrintTitle);
        browse::ResetOrLeaveOver(f, shown);
    };
    // A report ended by any other error, a fault of the program's own, ends
    // its job all the same: left open, the next report would print on into it.
    platform::OnUnwind endJob([&] {
        printer.KillDoc();
        f.s.PageNo = 0;
    });
    try {
        f.files.close(browse::kIndexFile);
        f.s.IndexPos = 0;
        printer.setDocumentName(std::string(values.name));
        if (!steps.start(r)) return;
        steps.pageStart(r);

        browse::OpenIndex(f, *browse::IndexFileFor(values.index));
        browse::IndexWalk walk(f);
        f.s.IndexPos = 1;
        while (walk.readLinePassingBlank()) {
            ++f.s.IndexPos; // names the next line
            // A line that names no record of the file has no film to print.
            if (!walk.recordUsable()) continue;
            walk.loadRecord();
            f.s.CurrentRecord = f.s.IndexRecNo;
            steps.film(r);
        }
        steps.end(r);
    } catch (const platform::PrintError& e) {
        stop(": the printer failed.", e.what());
    } catch (const app::FileError& e) {
        stop(".", e.what());
    } catch (...) {
        // Out of the report's view too, over the film shown before it.
        browse::LeaveOver(f, shown);
        throw;
    }
}

} // namespace reports
