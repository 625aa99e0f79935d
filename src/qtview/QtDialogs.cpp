/*
 * Shows the model's message boxes, input boxes, colour picker and printer setup as modal Qt
 * dialogs over the window that dialogParent picks. Message boxes translate the model's button set,
 * icon and result to and from Qt's. Printer setup goes to the Printing object given at
 * construction, which may be null.
 */
#include "qtview/QtDialogs.h"

#include "qtview/Convert.h"
#include "qtview/Printing.h"
#include "qtview/TitleRoom.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>

namespace qtview {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSet {
    MsgButtons buttons;
    QMessageBox::StandardButtons qt;
    QMessageBox::StandardButton first; // the default, as the run time has it
};

// A button set missing from this table falls back to the first row, OK alone, because msgBox
// starts from that row.
constexpr ButtonSet kButtonSets[] = {
    {MsgButtons::Ok, QMessageBox::Ok, QMessageBox::Ok},
    {MsgButtons::OkCancel, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
    {MsgButtons::YesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
    {MsgButtons::YesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes},
};

MsgResult modelResult(QMessageBox::StandardButton b) {
    switch (b) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    // Any other button, NoButton included, is taken as OK.
    default: return MsgResult::Ok;
    }
}

// A Yes/No box has no Cancel: Escape and the close box must not answer it
// (Qt would take them for No, and No may drop unsaved work).
class NoEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Close) {
            e->ignore();
            return true;
        }
        // Only Escape presses are swallowed; other keys pass through, so Enter and the buttons'
        // own keys still answer the box.
        return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape;
    }
};

} // namespace

QWidget* QtDialogs::dialogParent() const {
    // The owner callback is asked first and used only while its window is shown. Otherwise the box
    // sits over Qt's active window, which may be null and then gives a top-level box.
    if (owner_)
        if (QWidget* owner = owner_(); owner && owner->isVisible()) return owner;
    return QApplication::activeWindow();
}

QtDialogs::QtDialogs(Printing* printing) : printing_(printing) {}
QtDialogs::~QtDialogs() = default;

MsgResult QtDialogs::msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
    ButtonSet set = kButtonSets[0];
    for (const auto& row : kButtonSets)
        if (row.buttons == buttons) set = row;
    QMessageBox box(qtIcon(icon), toQt(title), plainLines(text), set.qt, dialogParent());
    // With plain text, characters that look like markup in the model's message show exactly as
    // written.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(set.first);
    reserveTitleRoom(box);
    // The filter lives on the stack beside the box and is installed only for Yes/No. exec finishes
    // before either goes out of scope.
    NoEscape noEscape;
    if (buttons == MsgButtons::YesNo) box.installEventFilter(&noEscape);
    box.exec();
    return modelResult(box.standardButton(box.clickedButton()));
}

std::optional<std::string> QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
    QInputDialog dialog(dialogParent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(toQt(title));
    dialog.setLabelText(plainLines(prompt));
    dialog.setTextValue(toQt(defaultText));
    dialog.sizeHint(); // the input box makes its layout only when first asked for a size
    reserveTitleRoom(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return fromQt(dialog.textValue());
}

std::optional<forms::Color> QtDialogs::chooseColor(forms::Color initial) {
    // A model colour that resolveColor cannot turn into a Qt colour starts the dialog at white. A
    // cancelled dialog returns an invalid colour, hence nullopt.
    const QColor start = resolveColor(initial).value_or(QColor(Qt::white));
    const QColor chosen = QColorDialog::getColor(start, dialogParent());
    if (!chosen.isValid()) return std::nullopt;
    return fromQColor(chosen);
}

// Without a Printing object this returns false and shows nothing.
bool QtDialogs::choosePrinter() { return printing_ && printing_->choosePrinter(dialogParent()); }

void QtDialogs::beep() { QApplication::beep(); }

} // namespace qtview
