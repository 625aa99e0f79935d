#include "qtview/QtPrinting.h"

#include <QPrintDialog>
#include <QPrinter>

namespace qtview {

QtPrinting::QtPrinting(std::string catalogueFolder)
    : spooler_(std::move(catalogueFolder), [this] { return printerChosen_ ? printer_.get() : nullptr; }) {}

QtPrinting::~QtPrinting() = default;

bool QtPrinting::choosePrinter(QWidget* parent) {
    QPrintDialog dialog(&printer(), parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    printerChosen_ = true;
    return true;
}

QPrinter& QtPrinting::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

} // namespace qtview
