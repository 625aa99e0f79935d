#include "qtview/QtPrinting.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace qtview {

QtPrinting::QtPrinting(std::string catalogueFolder, std::function<bool()> printersExist)
    : printersExist_(printersExist ? std::move(printersExist)
                                   : [] { return !QPrinterInfo::availablePrinters().isEmpty(); }),
      spooler_(std::move(catalogueFolder), [this] { return printerChosen_ ? printer_.get() : nullptr; }) {}

QtPrinting::~QtPrinting() = default;

bool QtPrinting::choosePrinter(QWidget* parent) {
    // With no printer, Qt's printer dialog offers only a PDF file whose name
    // the reports could not keep (each report has a file of its own): what
    // there is to choose is the folder.
    if (!printersExist_())
        return choosePdfFolder(parent, QObject::tr("No printer: choose the folder for the reports' PDF files"));
    return choosePrinterInDialog(parent);
}

bool QtPrinting::choosePrinterInDialog(QWidget* parent) {
    // What the dialog changes in the printer is put back where the setup is
    // cancelled at the folder that follows it.
    const QString name = printer().printerName();
    const QPrinter::OutputFormat format = printer().outputFormat();
    const QPageLayout layout = printer().pageLayout();
    QPrintDialog dialog(&printer(), parent);
    // Setting up prints nothing yet, so its accept button does not say Print.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok)) accept->setText(QObject::tr("OK"));
    if (dialog.exec() != QDialog::Accepted) return false;
    if (printer().outputFormat() == QPrinter::PdfFormat &&
        !choosePdfFolder(parent, QObject::tr("Choose the folder for the reports' PDF files"))) {
        if (format == QPrinter::NativeFormat) printer().setPrinterName(name);
        printer().setOutputFormat(format);
        printer().setPageLayout(layout);
        return false;
    }
    printerChosen_ = true;
    return true;
}

bool QtPrinting::choosePdfFolder(QWidget* parent, const QString& why) {
    QFileDialog dialog(parent, why, spooler_.pdfFolder());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    spooler_.setPdfFolder(dialog.selectedFiles().first());
    return true;
}

QPrinter& QtPrinting::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

} // namespace qtview
