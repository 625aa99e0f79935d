#pragma once
// Print jobs drawn by Qt. A job goes to the printer chosen in Setup Printer
// for this run, else to the system's default printer, else (no printer at
// all, or "Print to File (PDF)" chosen) to a PDF named after the report and
// the time it started, in the folder chosen in Setup Printer or else the
// catalogue folder. Where that folder takes no file (read-only, or no
// folder at all) the PDF goes to the person's documents folder instead;
// where that takes none either, the job fails saying why each folder took
// none.
// No PDF replaces another: a report whose name is taken, by a report of the
// same second here or in another copy of the program, is numbered. The
// first PDF of a run, and the first into another folder, tells the person
// where it went. A PDF is drawn under a temporary name beside its own and
// renamed into place only when the job ends whole: a job that fails or is
// killed leaves no report cut short, and the next job into the folder
// clears away what a killed one left. Courier New prints as Liberation Mono
// at 12 points, at least 10 mm from every edge of the paper; the job is
// scaled down, where it must be, so that the widest line and the longest
// page fit inside those margins, every page at the same scale.

#include "platform/printer/PrintSpooler.h"
#include "qtview/Printing.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace qtview {

class QtPrintSpooler : public platform::PrintSpooler {
public:
    // `chosen` gives the printer set up in the printer dialog, or nullptr
    // while none has been chosen; `tell` shows where a PDF went.
    QtPrintSpooler(std::string catalogueFolder, std::function<QPrinter*()> chosen, Tell tell = {});
    ~QtPrintSpooler() override;

    void begin(const std::string& documentName, const platform::DateTime& started) override;
    void page(const platform::PrintPage& page) override;
    void end() override;
    void abort() noexcept override;

    // Where the last job went: the printer's name, or the PDF's path.
    const QString& destination() const { return destination_; }

    // The folder the PDFs go to: the one chosen in Setup Printer, else the
    // catalogue folder.
    QString pdfFolder() const;
    void setPdfFolder(const QString& folder) { pdfFolder_ = folder; }
    void setTell(Tell tell) { tell_ = std::move(tell); }

    // The PDF a job falls back on: "<report> yyyy-mm-dd hh.mm.ss.pdf", or
    // where that is taken "<report> yyyy-mm-dd hh.mm.ss (2).pdf" and so on.
    static QString pdfName(const std::string& documentName, const platform::DateTime& started);

    // The least distance of the printed text from each edge of the paper.
    static constexpr double kMarginMillimetres = 10;

private:
    struct PdfOutput;

    std::string failure(const char* what) const;
    QPagedPaintDevice& device() const;
    std::string fallBackOnDocuments(const QString& fileName, const QString& title, int error);
    void tellWhereThePdfWent(const QString& path);

    std::string folder_;
    std::function<QPrinter*()> chosen_;
    std::unique_ptr<QPrinter> own_;
    QPrinter* printer_ = nullptr;
    std::unique_ptr<PdfOutput> pdf_; // while the job writes a PDF
    std::unique_ptr<QPainter> painter_;
    std::vector<platform::PrintPage> pages_; // the job's pages, drawn at its end
    QString pdfPath_; // set while the job writes a PDF of its own
    QString destination_;
    QString pdfFolder_; // chosen in Setup Printer; empty for the catalogue folder
    Tell tell_;
    QString toldFolder_; // where the last PDF the person was told of went
    // Set while the job's PDF goes to the documents folder: the folder that
    // took no file, and the sentence that says why.
    QString refusedFolder_;
    std::string refusal_;
    std::chrono::steady_clock::time_point lastPaint_{};
};

} // namespace qtview
