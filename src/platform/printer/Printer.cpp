/*
 * Records printed items into the open job and starts that job on the first item. item sorts each
 * Tab, number or text; text splits runs at carriage returns. lineEnd, finishPage and NewPage grow
 * the lines and pages. The spooler is told when the job begins, at each finished page and at the
 * end.
 */
#include "platform/printer/Printer.h"

namespace platform {

void Printer::startJob() {
    // A fault throws before any job state changes, so no job is left open.
    if (fault_) throw PrintError("No printer answered: the print spooler reported an error.");
    PrintJob job;
    job.name = documentName_;
    job.pages.emplace_back().lines.emplace_back();
    column_ = 1;
    // If begin throws, job_ stays empty and the next item tries to start the job again.
    if (spooler_) spooler_->begin(documentName_, clock_.now());
    job_ = std::move(job);
}

void Printer::Print(std::initializer_list<PrintItem> items) {
    PrintNoLineEnd(items);
    lineEnd();
}

void Printer::PrintNoLineEnd(std::initializer_list<PrintItem> items) {
    if (!job_) startJob();
    for (const auto& i : items) item(i);
}

void Printer::item(const PrintItem& i) {
    if (const auto* tab = std::get_if<Tab>(&i)) {
        // A tab to the current column changes nothing; a tab behind it opens a new line first.
        if (column_ > tab->column) lineEnd();
        column_ = tab->column < 1 ? 1 : tab->column;
    } else if (const auto* number = std::get_if<Num>(&i)) {
        const std::string digits = std::to_string(number->value);
        // 42 prints " 42 " and -5 prints "-5 ", the minus taking the blank's place.
        text((number->value < 0 ? "" : " ") + digits + " ");
    } else {
        text(std::get<std::string_view>(i));
    }
}

void Printer::text(std::string_view t) {
    while (!t.empty()) {
        const std::size_t cr = t.find('\r');
        const std::string_view piece = t.substr(0, cr);
        if (!piece.empty()) {
            // Each run takes the font flags as they stand now, so changing FontBold partway
            // through a line splits bold text from plain text.
            line().runs.push_back({column_, std::string(piece), FontBold, FontUnderline});
            column_ += static_cast<int>(piece.size());
        }
        if (cr == std::string_view::npos) break;
        // "ab\rcd" gives "ab" on one line and "cd" at column 1 of the next.
        lineEnd();
        t.remove_prefix(cr + 1);
    }
}

void Printer::lineEnd() {
    job_->pages.back().lines.emplace_back();
    column_ = 1;
}

// The page's last line is the one the position stands on; it counts only
// when something was printed on it.
void Printer::finishPage() {
    auto& lines = job_->pages.back().lines;
    // After Print the position stands on a fresh empty line, which is dropped here so it does not
    // count as printed.
    if (!lines.empty() && lines.back().runs.empty()) lines.pop_back();
    if (spooler_) spooler_->page(job_->pages.back());
}

void Printer::NewPage() {
    if (!job_) startJob();
    finishPage();
    // A new page starts with one empty line, so line() always has a line to add runs to.
    job_->pages.emplace_back().lines.emplace_back();
    column_ = 1;
}

void Printer::EndDoc() {
    if (!job_) return;
    finishPage();
    if (spooler_) spooler_->end();
    last_ = std::move(job_);
    // Moving out of an optional leaves it engaged, so this reset is what closes the job.
    job_.reset();
}

void Printer::KillDoc() noexcept {
    if (!job_) return;
    if (spooler_) spooler_->abort();
    // last_ is untouched and keeps the previous finished job.
    job_.reset();
}

} // namespace platform
