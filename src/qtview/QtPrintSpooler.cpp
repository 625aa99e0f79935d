#include "qtview/QtPrintSpooler.h"

#include "platform/disk/ReadOnlyFolder.h"
#include "platform/disk/Replacement.h"
#include "platform/disk/Seam.h"
#include "qtview/Convert.h"

#include <QApplication>
#include <QWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>

#include <sys/stat.h>

namespace qtview {

namespace {

// Each report's PDF has a name of its own (the report and the time), so a
// job's replacement never meets what a killed job left under another name:
// the first job of a run clears every PDF left half written in its folder.
// Only the program's own temporary files go; a person's files stay, whatever
// they are called.
void removeKilledPdfs(const QString& folder) {
    platform::disk::sweepOnce(QFile::encodeName(folder).toStdString(), "*.pdf",
                               [](const std::string& name) { return name.ends_with(".pdf"); });
}

// Why the PDF `path` could not be made in its folder: a read-only
// catalogue's reason in words of its own (they may hold brackets
// themselves), any other failure the system's text in brackets. As a
// sentence of its own, or as the end of the sentence that names the folder.
std::string whyNotMade(const std::string& path, int error, platform::disk::Starts starts) {
    using platform::disk::Starts;
    if (error == platform::disk::kCatalogueReadOnly)
        return (starts == Starts::Sentence ? "" : ": ") +
               platform::disk::readOnlyWords(platform::disk::writeRefusedBecause(path), starts) + ".";
    return (starts == Starts::Sentence ? "(" : " (") + platform::disk::failureText(path, error) + ").";
}

// A path as the person's messages show it.
std::string shown(const QString& path) { return fromQt(QDir::toNativeSeparators(path)); }

} // namespace

// Hands what Qt's PDF writer draws to the disk layer's write, so that the
// PDF's bytes pass the same seam as every other file's.
class ReplacementDevice : public QIODevice {
public:
    explicit ReplacementDevice(platform::disk::Replacement& file) : file_(file) {}
    // The errno of the first write that failed, 0 while none has.
    int failed() const { return failed_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failed_ == 0) failed_ = file_.write(std::string_view(data, static_cast<std::size_t>(size)), pos());
        return failed_ == 0 ? size : -1;
    }

private:
    platform::disk::Replacement& file_;
    int failed_ = 0;
};

// The PDF of a job: drawn by Qt's PDF writer into a file beside the
// finished report's name, with the paper and resolution of the printer that
// stands for it, and renamed into place at the job's end.
struct QtPrintSpooler::PdfOutput {
    PdfOutput(const QString& path, const QPrinter& settings, const QString& title)
        : file(platform::disk::Replacement::newFile(QFile::encodeName(path).toStdString())) {
        if (file.error() || !device.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        writer = std::make_unique<QPdfWriter>(&device);
        writer->setResolution(settings.resolution());
        writer->setPageLayout(settings.pageLayout());
        writer->setTitle(title);
        writer->setCreator(QCoreApplication::applicationName());
    }
    // After the painter has ended: whether every byte went out and the PDF
    // now stands under a name of its own, `path` or, where a file stands
    // there already, the first of "path (2)", "path (3)", ... that is free;
    // `path` becomes the name taken.
    bool commit(QString& path) {
        if (device.failed() != 0) return false;
        device.close();
        const QString first = path;
        std::string took;
        if (file.commitAsNew([&](int n) { return QFile::encodeName(numbered(first, n)).toStdString(); }, took) != 0)
            return false;
        path = QFile::decodeName(took.c_str());
        return true;
    }
    // "name.pdf" for the first, "name (n).pdf" for the n-th.
    static QString numbered(const QString& path, int n) {
        if (n == 1) return path;
        const QString suffix = QStringLiteral(".pdf");
        return path.chopped(suffix.size()) + QStringLiteral(" (%1)").arg(n) + suffix;
    }

    // Why the file could not be made, where writer is null.
    int error() const { return file.error() ? file.error() : EIO; }

    platform::disk::Replacement file;
    ReplacementDevice device{file};
    std::unique_ptr<QPdfWriter> writer; // null when the file could not be made
};

QtPrintSpooler::QtPrintSpooler(std::string catalogueFolder, std::function<QPrinter*()> chosen, Tell tell)
    : folder_(std::move(catalogueFolder)), chosen_(std::move(chosen)), tell_(std::move(tell)) {}

QtPrintSpooler::~QtPrintSpooler() { abort(); }

QString QtPrintSpooler::pdfName(const std::string& documentName, const platform::DateTime& t) {
    return QStringLiteral("%1 %2-%3-%4 %5.%6.%7.pdf")
        .arg(toQt(documentName))
        .arg(t.year, 4, 10, QChar('0'))
        .arg(t.month, 2, 10, QChar('0'))
        .arg(t.day, 2, 10, QChar('0'))
        .arg(t.hour, 2, 10, QChar('0'))
        .arg(t.minute, 2, 10, QChar('0'))
        .arg(t.second, 2, 10, QChar('0'));
}

std::string QtPrintSpooler::failure(const char* what) const {
    if (!pdfPath_.isEmpty())
        return "The PDF file \"" + shown(pdfPath_) + "\" could not be " + what + ".";
    return "The printer \"" + fromQt(destination_) + "\" could not " +
           (std::string(what) == "written" ? "take the job." : std::string("be ") + what + ".");
}

QString QtPrintSpooler::pdfFolder() const {
    return QDir(pdfFolder_.isEmpty() ? QFile::decodeName(folder_.c_str()) : pdfFolder_).absolutePath();
}

void QtPrintSpooler::begin(const std::string& documentName, const platform::DateTime& started) {
    abort();
    pdfPath_.clear();
    refusedFolder_.clear();
    const QString fileName = pdfName(documentName, started);
    auto reportPdfIn = [&](const QString& folder) { return QDir(folder).absoluteFilePath(fileName); };
    printer_ = chosen_ ? chosen_() : nullptr;
    // Each report gets a file of its own in the PDF folder, so the next
    // report does not write over the last one.
    if (printer_ && printer_->outputFormat() == QPrinter::PdfFormat) pdfPath_ = reportPdfIn(pdfFolder());
    if (!printer_) {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
            info = QPrinterInfo::availablePrinters().first();
        if (!info.isNull()) {
            own_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        } else {
            own_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            own_->setOutputFormat(QPrinter::PdfFormat);
            pdfPath_ = reportPdfIn(pdfFolder());
        }
        printer_ = own_.get();
    }
    printer_->setDocName(toQt(documentName));
    pages_.clear();
    std::string nowhere; // why no folder took the PDF
    if (!pdfPath_.isEmpty()) {
        removeKilledPdfs(QFileInfo(pdfPath_).absolutePath());
        // A read-only catalogue's folder refuses the PDF as it refuses every
        // write, with its reason.
        pdf_ = std::make_unique<PdfOutput>(pdfPath_, *printer_, toQt(documentName));
        if (!pdf_->writer) nowhere = fallBackOnDocuments(fileName, toQt(documentName), pdf_->error());
    }
    destination_ = pdfPath_.isEmpty() ? printer_->printerName() : pdfPath_;
    painter_ = std::make_unique<QPainter>();
    if ((pdf_ && !pdf_->writer) || !painter_->begin(&device())) {
        painter_.reset();
        pdf_.reset();
        throw platform::PrintError(nowhere.empty() ? failure("written") : nowhere);
    }
}

namespace {

// The desktop's documents folder, of a home that is a real one: HOME
// absolute, there, and not the root folder. Where there is none, empty, and
// `whyNone` ends the sentence that says so: an unset or relative HOME would
// put the folder at the root or below the folder the program runs in, the
// catalogue's.
QString documentsFolder(std::string& whyNone) {
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) {
        whyNone = ", because no home folder is set.";
    } else if (!QDir::isAbsolutePath(home) || !QFileInfo(home).isDir()) {
        whyNone = ", because the home \"" + shown(home) + "\" is not an absolute path to a folder.";
    } else if (QDir(home).isRoot()) {
        whyNone = ", because the home \"" + shown(home) + "\" is the root folder.";
    } else {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (QDir::isAbsolutePath(documents)) return documents;
        whyNone = ", because \"" + shown(documents) + "\" is not an absolute path to a folder.";
    }
    return {};
}

} // namespace

// A PDF folder that takes no file (read-only, or no folder at all) leaves
// the report to the person's documents folder, made where it alone is
// missing. `error` is why the first folder took none. Where the documents
// folder takes no file either, the job fails: returned are the sentences
// that say why each folder took none; empty where the documents folder
// took the PDF.
std::string QtPrintSpooler::fallBackOnDocuments(const QString& fileName, const QString& title, int error) {
    using platform::disk::Starts;
    const QString refused = QFileInfo(pdfPath_).absolutePath();
    const std::string refusedPdf = QFile::encodeName(pdfPath_).toStdString();
    // Why neither folder took the PDF; `why` ends the documents folder's
    // sentence.
    auto nowhere = [&](const std::string& why) {
        return "The PDF file could not be made in the folder \"" + shown(refused) + "\"" +
               whyNotMade(refusedPdf, error, Starts::MidSentence) + " Nor could it be made in your documents folder" +
               why;
    };
    std::string whyNone;
    const QString documents = documentsFolder(whyNone);
    if (documents.isEmpty()) return nowhere(whyNone);
    if (QDir(documents) == QDir(refused)) return nowhere(", as that is the same folder.");
    const QFileInfo there(documents);
    if (there.exists() && !there.isDir()) return nowhere(", because \"" + shown(documents) + "\" is not a folder.");
    if (!there.exists()) {
        const std::string folder = QFile::encodeName(documents).toStdString();
        if (const int made = platform::disk::throughSeam(platform::disk::Call::MakeFolder, folder,
                                                         [&] { return ::mkdir(folder.c_str(), 0777) == 0 ? 0 : errno; });
            made != 0)
            return nowhere(", because the folder \"" + shown(documents) + "\" could not be made (" +
                           platform::disk::failureText(folder, made) + ").");
    }
    const QString path = QDir(documents).absoluteFilePath(fileName);
    removeKilledPdfs(documents);
    auto output = std::make_unique<PdfOutput>(path, *printer_, title);
    if (!output->writer)
        return nowhere(" \"" + shown(documents) + "\"" +
                       whyNotMade(QFile::encodeName(path).toStdString(), output->error(), Starts::MidSentence));
    refusal_ = whyNotMade(refusedPdf, error, Starts::Sentence);
    refusedFolder_ = refused;
    pdf_ = std::move(output);
    pdfPath_ = path;
    return {};
}

// The first PDF of a run says where it went, and so does the first into
// another folder: nothing else shows the person where to look for it.
void QtPrintSpooler::tellWhereThePdfWent(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!tell_ || folder == toldFolder_) return;
    toldFolder_ = folder;
    // The folders stand on lines of their own: paths are long.
    auto apart = [](const QString& folder) { return "\r\n\r\n" + shown(folder) + "\r\n\r\n"; };
    const std::string report = "the report \"" + fromQt(printer_->docName()) + "\"";
    const std::string later = "Later reports of this run go there too. File > Setup Printer chooses another folder.";
    if (refusedFolder_.isEmpty()) {
        tell_("The PDF file of " + report + " was written into the folder" + apart(folder) + later,
              platform::MsgIcon::Information);
    } else {
        tell_("The PDF file of " + report + " could not be made in the folder" + apart(refusedFolder_) + refusal_ +
                  " It was written into your documents folder instead:" + apart(folder) + later,
              platform::MsgIcon::Exclamation);
    }
}

QPagedPaintDevice& QtPrintSpooler::device() const {
    if (pdf_) return *pdf_->writer;
    return *printer_;
}

void QtPrintSpooler::page(const platform::PrintPage& page) {
    if (!painter_) return;
    // The pages are drawn when the job is complete, all at one scale.
    pages_.push_back(page);
    // Paint the windows now and then, so the films shown pass by while the
    // job prints. Only painting: no event may reach the program until the
    // report has ended.
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPaint_ < std::chrono::milliseconds(100)) return;
    lastPaint_ = now;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) window->repaint();
}

namespace {

QFont courier(bool bold) {
    QFont f(fontFamily("Courier New"));
    f.setPointSizeF(12);
    f.setStyleHint(QFont::Monospace);
    f.setBold(bold);
    return f;
}

// The reports' one type on the printer: its faces and the size of a cell.
struct PageType {
    QFont plain = courier(false), bold = courier(true);
    QFontMetricsF metrics;
    double cell, lineHeight;

    explicit PageType(QPaintDevice* device)
        : metrics(plain, device), cell(metrics.horizontalAdvance(QLatin1Char('M'))),
          lineHeight(metrics.lineSpacing()) {}
};

void drawPage(QPainter& p, const PageType& type, const platform::PrintPage& page, QPointF origin, double scale) {
    const QFontMetricsF& metrics = type.metrics;
    const double cell = type.cell;
    p.save();
    p.translate(origin);
    p.scale(scale, scale);
    p.setPen(Qt::black);
    const double underlineHeight = std::max(metrics.lineWidth(), 1.0);
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
        const double baseline = static_cast<double>(i) * type.lineHeight + metrics.ascent();
        const auto& runs = page.lines[i].runs;
        // Runs of one weight that follow each other are drawn as one text.
        for (std::size_t r = 0; r < runs.size();) {
            const bool isBold = runs[r].bold;
            const int start = runs[r].column;
            std::string text;
            for (; r < runs.size() && runs[r].bold == isBold; ++r) {
                const auto& run = runs[r];
                text.resize(static_cast<std::size_t>(run.column - start), ' ');
                text += run.text;
                if (run.underline)
                    p.fillRect(QRectF((run.column - 1) * cell, baseline + metrics.underlinePos(),
                                      static_cast<double>(run.text.size()) * cell, underlineHeight),
                               Qt::black);
            }
            p.setFont(isBold ? type.bold : type.plain);
            p.drawText(QPointF((start - 1) * cell, baseline), toQt(text));
        }
    }
    p.restore();
}

// Where a page is printed, in the painter's pixels (its origin at the top
// left of what the printer can print): the paper less the margin on every
// edge, or less the printer's own where that is wider.
QRectF printArea(QPagedPaintDevice& device) {
    const int resolution = device.logicalDpiX();
    const QPageLayout layout = device.pageLayout();
    const QRectF paintable(layout.paintRectPixels(resolution));
    // Whole pixels, rounded outwards: the text never reaches into the margin.
    const double margin = std::ceil(QtPrintSpooler::kMarginMillimetres / 25.4 * resolution);
    const QRectF area =
        QRectF(layout.fullRectPixels(resolution)).adjusted(margin, margin, -margin, -margin).intersected(paintable);
    return area.translated(-paintable.topLeft());
}

} // namespace

void QtPrintSpooler::end() {
    if (!painter_) return;
    // One scale for every page of the job, the one its widest and longest
    // page needs: a page of short lines is not printed in larger type than
    // the page before it.
    QPagedPaintDevice& paper = device();
    const PageType type(&paper);
    const QRectF area = printArea(paper);
    double scale = 1.0;
    for (const auto& page : pages_) {
        const double columns = std::max(platform::PageWidth(page), 1);
        const double rows = std::max<double>(static_cast<double>(page.lines.size()), 1);
        scale = std::min({scale, area.width() / (columns * type.cell), area.height() / (rows * type.lineHeight)});
    }
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (i > 0 && !paper.newPage()) throw platform::PrintError(failure("written"));
        drawPage(*painter_, type, pages_[i], area.topLeft(), scale);
    }
    pages_.clear();
    bool ended = painter_->end();
    // Qt's PDF writer does not report a write that failed (a disk that fills
    // up): the file it writes into does.
    const bool wrotePdf = pdf_ != nullptr;
    if (pdf_) {
        ended = ended && pdf_->commit(pdfPath_);
        if (ended) destination_ = pdfPath_;
    } else {
        ended = ended && printer_->printerState() != QPrinter::Error;
    }
    painter_.reset();
    pdf_.reset();
    if (ended && wrotePdf) tellWhereThePdfWent(pdfPath_);
    own_.reset();
    printer_ = nullptr;
    if (!ended) throw platform::PrintError(failure("written"));
}

void QtPrintSpooler::abort() noexcept {
    pages_.clear();
    if (!painter_) return;
    if (!pdf_) printer_->abort();
    painter_->end();
    painter_.reset();
    // A PDF given up goes with its temporary file: nothing is left under
    // the report's name.
    pdf_.reset();
    own_.reset();
    printer_ = nullptr;
}

} // namespace qtview
