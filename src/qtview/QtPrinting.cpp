#include "qtview/QtPrinting.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace qtview {

QtPrinting::QtPrinting(std::string catalogueFolder)
    : spooler_(std::move(catalogueFolder), [this] { return printerChosen_ ? printer_.get() : nullptr; }) {}

QtPrinting::~QtPrinting() = default;

bool QtPrinting::choosePrinter(QWidget* parent) {
    QPrintDialog dialog(&printer(), parent);
    // Setting up prints nothing yet, so its accept button does not say Print.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok)) accept->setText(QObject::tr("OK"));
    if (dialog.exec() != QDialog::Accepted) return false;
    printerChosen_ = true;
    return true;
}

QPrinter& QtPrinting::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

} // namespace qtview
