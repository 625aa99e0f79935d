#pragma once
// Print jobs drawn by Qt. A job goes to the printer chosen in Setup Printer
// for this run, else to the system's default printer, else (no printer at
// all) to a PDF in the catalogue folder named after the report and the time
// it started. A PDF chosen in Setup Printer gets the same name, in the
// folder chosen there. Courier New prints as Liberation Mono at 12 points;
// the job is scaled down, where it must be, so that the widest line and the
// longest page fit the paper, every page at the same scale.

#include "platform/printer/PrintSpooler.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QPrinter;

namespace qtview {

class QtPrintSpooler : public platform::PrintSpooler {
public:
    // `chosen` gives the printer set up in the printer dialog, or nullptr
    // while none has been chosen.
    QtPrintSpooler(std::string catalogueFolder, std::function<QPrinter*()> chosen);
    ~QtPrintSpooler() override;

    void begin(const std::string& documentName, const platform::DateTime& started) override;
    void page(const platform::PrintPage& page) override;
    void end() override;
    void abort() noexcept override;

    // Where the last job went: the printer's name, or the PDF's path.
    const QString& destination() const { return destination_; }

    // The PDF a job falls back on: "<report> yyyy-mm-dd hh.mm.ss.pdf".
    static QString pdfName(const std::string& documentName, const platform::DateTime& started);

private:
    std::string failure(const char* what) const;

    std::string folder_;
    std::function<QPrinter*()> chosen_;
    std::unique_ptr<QPrinter> own_;
    QPrinter* printer_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    std::vector<platform::PrintPage> pages_; // the job's pages, drawn at its end
    QString pdfPath_; // set while the job writes a PDF of its own
    QString destination_;
    std::chrono::steady_clock::time_point lastPaint_{};
};

} // namespace qtview
