#pragma once
// Where a print job goes once it is recorded: a printer, a file. The
// printer hands each page over as it is finished; a spooler that cannot go
// on throws PrintError naming what failed.

#include "platform/clock/Clock.h"
#include "platform/printer/PrintJob.h"

#include <stdexcept>
#include <string>

namespace platform {

class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PrintSpooler {
public:
    virtual ~PrintSpooler() = default;
    // A job starts with its first printed item; `started` is the clock's time then.
    virtual void begin(const std::string& documentName, const DateTime& started) = 0;
    virtual void page(const PrintPage& page) = 0;
    // The job is complete and goes to the printer.
    virtual void end() = 0;
    // The job is given up: nothing of it is to come out. Throws nothing.
    virtual void abort() noexcept = 0;
};

} // namespace platform
