#include "qtview/QtPrintSpooler.h"

#include "qtview/Convert.h"

#include <QApplication>
#include <QWidget>
#include <QDir>
#include <QFile>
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
    printer_ = chosen_ ? chosen_() : nullptr;
    if (!printer_) {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
            info = QPrinterInfo::availablePrinters().first();
        if (!info.isNull()) {
            own_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        } else {
            own_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            own_->setOutputFormat(QPrinter::PdfFormat);
            pdfPath_ = QDir(QFile::decodeName(folder_.c_str())).absoluteFilePath(pdfName(documentName, started));
            own_->setOutputFileName(pdfPath_);
        }
        printer_ = own_.get();
    }
    if (pdfPath_.isEmpty() && printer_->outputFormat() == QPrinter::PdfFormat)
        pdfPath_ = printer_->outputFileName();
    destination_ = pdfPath_.isEmpty() ? printer_->printerName() : pdfPath_;
    printer_->setDocName(toQt(documentName));
    painter_ = std::make_unique<QPainter>();
    firstPage_ = true;
    if (!painter_->begin(printer_)) {
        painter_.reset();
        throw platform::PrintError(failure("written"));
    }
}

void QtPrintSpooler::page(const platform::PrintPage& page) {
    if (!painter_) return;
    if (!firstPage_ && !printer_->newPage()) throw platform::PrintError(failure("written"));
    firstPage_ = false;
    draw(page);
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

void QtPrintSpooler::draw(const platform::PrintPage& page) {
    QFont plain(fontFamily("Courier New"));
    plain.setPointSizeF(12);
    plain.setStyleHint(QFont::Monospace);
    QFont bold = plain;
    bold.setBold(true);
    const QFontMetricsF metrics(plain, printer_);
    const double cell = metrics.horizontalAdvance(QLatin1Char('M'));
    const double lineHeight = metrics.lineSpacing();

    const QRectF paper = printer_->pageLayout().paintRectPixels(printer_->resolution());
    const double columns = std::max(platform::PageWidth(page), 1);
    const double rows = std::max<double>(static_cast<double>(page.lines.size()), 1);
    const double scale = std::min({1.0, paper.width() / (columns * cell), paper.height() / (rows * lineHeight)});

    QPainter& p = *painter_;
    p.save();
    p.scale(scale, scale);
    p.setPen(Qt::black);
    const double underlineHeight = std::max(metrics.lineWidth(), 1.0);
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
        const double baseline = static_cast<double>(i) * lineHeight + metrics.ascent();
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
            p.setFont(isBold ? bold : plain);
            p.drawText(QPointF((start - 1) * cell, baseline), toQt(text));
        }
    }
    p.restore();
}

void QtPrintSpooler::end() {
    if (!painter_) return;
    const bool ended = painter_->end() && printer_->printerState() != QPrinter::Error;
    painter_.reset();
    own_.reset();
    printer_ = nullptr;
    if (!ended) throw platform::PrintError(failure("written"));
}

void QtPrintSpooler::abort() noexcept {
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
