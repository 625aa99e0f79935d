#pragma once
// Qt's printing itself: the printer chosen in the printer dialog and the
// spooler that prints to it (QtPrintSpooler).

#include "qtview/Printing.h"
#include "qtview/QtPrintSpooler.h"

#include <memory>
#include <string>

class QPrinter;

namespace qtview {

class QtPrinting : public Printing {
public:
    explicit QtPrinting(std::string catalogueFolder);
    ~QtPrinting() override;

    bool choosePrinter(QWidget* parent) override;
    platform::PrintSpooler& spooler() override { return spooler_; }

    // The printer the printer dialog sets up; the jobs use it once it has
    // been chosen there.
    QPrinter& printer();
    bool printerChosen() const { return printerChosen_; }

private:
    std::unique_ptr<QPrinter> printer_;
    bool printerChosen_ = false;
    QtPrintSpooler spooler_;
};

} // namespace qtview
