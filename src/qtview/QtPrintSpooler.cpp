#include "qtview/QtPrintSpooler.h"

#include "qtview/Convert.h"

#include <QApplication>
#include <QWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <chrono>

namespace qtview {

QtPrintSpooler::QtPrintSpooler(std::string catalogueFolder, std::function<QPrinter*()> chosen)
    : folder_(std::move(catalogueFolder)), chosen_(std::move(chosen)) {}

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
        return "The PDF file \"" + fromQt(QDir::toNativeSeparators(pdfPath_)) + "\" could not be " + what + ".";
    return "The printer \"" + fromQt(destination_) + "\" could not " +
           (std::string(what) == "written" ? "take the job." : std::string("be ") + what + ".");
}

void QtPrintSpooler::begin(const std::string& documentName, const platform::DateTime& started) {
    abort();
    pdfPath_.clear();
    const QDir catalogue(QFile::decodeName(folder_.c_str()));
    auto reportPdfIn = [&](const QDir& dir) { return dir.absoluteFilePath(pdfName(documentName, started)); };
    printer_ = chosen_ ? chosen_() : nullptr;
    if (printer_ && printer_->outputFormat() == QPrinter::PdfFormat) {
        // A PDF chosen in Setup Printer names a folder, not every report's
        // file: each report gets a file of its own there, so the next report
        // does not write over the last one.
        const QString chosenFile = printer_->outputFileName();
        pdfPath_ = reportPdfIn(chosenFile.isEmpty() ? catalogue : QFileInfo(chosenFile).absoluteDir());
        printer_->setOutputFileName(pdfPath_);
    }
    if (!printer_) {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
            info = QPrinterInfo::availablePrinters().first();
        if (!info.isNull()) {
            own_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        } else {
            own_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            own_->setOutputFormat(QPrinter::PdfFormat);
            pdfPath_ = reportPdfIn(catalogue);
            own_->setOutputFileName(pdfPath_);
        }
        printer_ = own_.get();
    }
    destination_ = pdfPath_.isEmpty() ? printer_->printerName() : pdfPath_;
    printer_->setDocName(toQt(documentName));
    painter_ = std::make_unique<QPainter>();
    pages_.clear();
    if (!painter_->begin(printer_)) {
        painter_.reset();
        throw platform::PrintError(failure("written"));
    }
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

    explicit PageType(QPrinter* printer)
        : metrics(plain, printer), cell(metrics.horizontalAdvance(QLatin1Char('M'))),
          lineHeight(metrics.lineSpacing()) {}
};

void drawPage(QPainter& p, const PageType& type, const platform::PrintPage& page, double scale) {
    const QFontMetricsF& metrics = type.metrics;
    const double cell = type.cell;
    p.save();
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

// Qt's PDF writer does not report a write that failed, as on a disk that
// fills up: the file is whole only when it ends with the end-of-file marker
// written last.
bool pdfWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    constexpr qint64 kTail = 32;
    if (!file.seek(std::max<qint64>(0, file.size() - kTail))) return false;
    return file.readAll().trimmed().endsWith("%%EOF");
}

} // namespace

void QtPrintSpooler::end() {
    if (!painter_) return;
    // One scale for every page of the job, the one its widest and longest
    // page needs: a page of short lines is not printed in larger type than
    // the page before it.
    const PageType type(printer_);
    const QRectF paper = printer_->pageLayout().paintRectPixels(printer_->resolution());
    double scale = 1.0;
    for (const auto& page : pages_) {
        const double columns = std::max(platform::PageWidth(page), 1);
        const double rows = std::max<double>(static_cast<double>(page.lines.size()), 1);
        scale = std::min({scale, paper.width() / (columns * type.cell), paper.height() / (rows * type.lineHeight)});
    }
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (i > 0 && !printer_->newPage()) throw platform::PrintError(failure("written"));
        drawPage(*painter_, type, pages_[i], scale);
    }
    pages_.clear();
    bool ended = painter_->end() && printer_->printerState() != QPrinter::Error;
    if (ended && !pdfPath_.isEmpty()) ended = pdfWhole(pdfPath_);
    painter_.reset();
    own_.reset();
    printer_ = nullptr;
    if (!ended) {
        // A PDF cut short must not look like a finished report either.
        if (!pdfPath_.isEmpty()) QFile::remove(pdfPath_);
        throw platform::PrintError(failure("written"));
    }
}

void QtPrintSpooler::abort() noexcept {
    pages_.clear();
    if (!painter_) return;
    printer_->abort();
    painter_->end();
    painter_.reset();
    own_.reset();
    printer_ = nullptr;
    // A PDF that was given up must not look like a finished report.
    if (!pdfPath_.isEmpty()) QFile::remove(pdfPath_);
}

} // namespace qtview
