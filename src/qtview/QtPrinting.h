#pragma once
// Qt's printing itself: what Setup Printer chooses (a printer, or the folder
// of the PDF files) and the spooler that prints to it (QtPrintSpooler).

#include "qtview/Printing.h"
#include "qtview/QtPrintSpooler.h"

#include <functional>
#include <memory>
#include <string>

class QPrinter;

namespace qtview {

class QtPrinting : public Printing {
public:
    // `printersExist` tells whether the system has a printer to choose
    // (by default, whether Qt finds one).
    explicit QtPrinting(std::string catalogueFolder, std::function<bool()> printersExist = {});
    ~QtPrinting() override;

    // The printer dialog where the system has a printer; where it has none,
    // or "Print to File (PDF)" is chosen there, the folder of the PDFs.
    bool choosePrinter(QWidget* parent) override;
    platform::PrintSpooler& spooler() override { return spooler_; }
    void tellThrough(Tell tell) override { spooler_.setTell(std::move(tell)); }

    // The printer the printer dialog sets up; the jobs use it once it has
    // been chosen there.
    QPrinter& printer();
    bool printerChosen() const { return printerChosen_; }
    QString pdfFolder() const { return spooler_.pdfFolder(); }

private:
    bool choosePrinterInDialog(QWidget* parent);
    bool choosePdfFolder(QWidget* parent, const QString& why);

    std::function<bool()> printersExist_;
    std::unique_ptr<QPrinter> printer_;
    bool printerChosen_ = false;
    QtPrintSpooler spooler_;
};

} // namespace qtview
