// A text box: a line edit, or a plain text edit when MultiLine. The model
// owns the text, the insertion point and the selection.
#include "platform/forms/Application.h"
#include "platform/forms/TextBox.h"
#include "qtview/Convert.h"
#include "qtview/QtView.h"
#include "qtview/adapters/ControlAdapter.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace qtview {

namespace {

QString plainText(const std::string& cp1252) {
    QString text = toQt(cp1252);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// The model's insertion point and selection, shown in the line edit.
void showSelection(forms::TextBox& box, QLineEdit& line) {
    const int start = static_cast<int>(box.selStart());
    const int length = static_cast<int>(box.selLength());
    if (length > 0) line.setSelection(start, length);
    else line.setCursorPosition(start);
}

} // namespace

class TextBoxAdapter : public ControlAdapter {
public:
    QWidget* create(forms::Control& c, QWidget* parent) const override {
        QWidget* box = nullptr;
        if (static_cast<forms::TextBox&>(c).multiLine()) {
            auto* edit = new QPlainTextEdit(parent);
            edit->setUndoRedoEnabled(false);
            edit->viewport()->setFocusPolicy(Qt::NoFocus);
            box = edit;
        } else {
            box = new QLineEdit(parent);
        }
        // The model owns the text: no paste menu, no drops.
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setAcceptDrops(false);
        return box;
    }
    QPalette::ColorRole backRole() const override { return QPalette::Base; }
    QPalette::ColorRole foreRole() const override { return QPalette::Text; }

    bool sync(const QtView&, forms::Control& c, QWidget& shown, forms::Prop p) const override {
        auto& box = static_cast<forms::TextBox&>(c);
        auto* line = qobject_cast<QLineEdit*>(&shown);
        auto* edit = qobject_cast<QPlainTextEdit*>(&shown);
        switch (p) {
        case forms::Prop::Text:
            if (line) {
                const QString text = toQt(c.text());
                if (line->text() != text) line->setText(text);
                showSelection(box, *line);
            } else if (edit) {
                const QString text = plainText(c.text());
                if (edit->toPlainText() != text) {
                    edit->setPlainText(text);
                    edit->moveCursor(QTextCursor::End);
                }
            }
            return true;
        case forms::Prop::Selection:
            if (line) showSelection(box, *line);
            return true;
        case forms::Prop::Alignment: {
            const Qt::Alignment h = horizontalAlignment(c.alignment());
            if (line) line->setAlignment(h | Qt::AlignVCenter);
            else if (edit) {
                QTextOption option = edit->document()->defaultTextOption();
                option.setAlignment(h);
                edit->document()->setDefaultTextOption(option);
            }
            return true;
        }
        default: return false;
        }
    }

    // Where the person put the cursor or selected with the mouse is where
    // the model edits.
    void beforeKey(forms::Control& c, QWidget& shown) const override {
        auto* line = qobject_cast<QLineEdit*>(&shown);
        if (!line) return;
        const bool selected = line->hasSelectedText();
        const int start = selected ? line->selectionStart() : line->cursorPosition();
        const int length = selected ? static_cast<int>(line->selectedText().size()) : 0;
        static_cast<forms::TextBox&>(c).setSelection(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
    }

    bool press(QtView& view, forms::Control& c, QWidget&, QMouseEvent& e, int x, int y) const override {
        view.app().userFocus(c, forms::FocusSource::Mouse);
        view.app().userMouseDown(c, modelButton(e), modelShift(e), x, y);
        return true;
    }
};

const ControlAdapter& textBoxAdapter() {
    static const TextBoxAdapter adapter;
    return adapter;
}

} // namespace qtview
