#pragma once
// The Printer object of the run time: font settings, Print of a line of
// items, NewPage and EndDoc. A job starts with the first item printed and
// is recorded page by page; a spooler, when one is set, gets every page as
// it is finished. Without a spooler the job is only recorded (tests).
//
// A printed line is a list of items, left to right with nothing between
// them: Tab(n) moves to column n (to column n of the next line when the
// position already stands beyond it), a text prints as it is, a number
// prints its digits with a blank before (the sign's place) and one after. A
// carriage return inside a text moves to column 1 of the next line. After
// the last item the line ends, unless it is printed without a line end.

#include "platform/clock/Clock.h"
#include "platform/printer/PrintJob.h"
#include "platform/printer/PrintSpooler.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

struct Tab {
    int column;
};
struct Num {
    std::int64_t value;
};
using PrintItem = std::variant<Tab, std::string_view, Num>;

class Printer {
public:
    explicit Printer(const Clock& clock) : clock_(clock) {}

    std::string FontName = "Courier New";
    int FontSize = 12;
    bool FontBold = false;
    bool FontUnderline = false;

    // Prints the items and ends the line.
    void Print(std::initializer_list<PrintItem> items);
    // Prints the items and leaves the position where they end.
    void PrintNoLineEnd(std::initializer_list<PrintItem> items);
    void NewPage();
    // Ends the job and releases it to the spooler.
    void EndDoc();
    // Gives the open job up: it is not spooled and does not count as printed.
    void KillDoc() noexcept;

    // The name the next job is spooled under (the report's name).
    void setDocumentName(std::string name) { documentName_ = std::move(name); }
    void setSpooler(PrintSpooler* spooler) { spooler_ = spooler; }
    // From now on every job fails at its first item, as with no printer.
    void setFault(bool on) { fault_ = on; }

    // The clock the jobs and their title lines read.
    const Clock& clock() const { return clock_; }
    bool jobOpen() const { return job_.has_value(); }
    // The last job that ended with EndDoc; nullptr while none has.
    const PrintJob* lastJob() const { return last_ ? &*last_ : nullptr; }

private:
    void startJob();
    void item(const PrintItem& item);
    void text(std::string_view text);
    void lineEnd();
    void finishPage();
    PrintLine& line() { return job_->pages.back().lines.back(); }

    const Clock& clock_;
    PrintSpooler* spooler_ = nullptr;
    bool fault_ = false;
    std::string documentName_;
    std::optional<PrintJob> job_;
    std::optional<PrintJob> last_;
    int column_ = 1;
};

} // namespace platform
