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

// The model's insertion point and selection, shown in the line edit that
// holds the focus: the cursor stands at the insertion point, at either end
// of the selection. Any other box shows its text from the start, as the
// platform's boxes do after their text is set: a title longer than its grid
// cell shows its first words, not its last. The insertion point comes back
// with the focus.
void showSelection(forms::TextBox& box, QLineEdit& line) {
    if (line.window()->focusWidget() != &line) {
        line.setCursorPosition(0);
        return;
    }
    const int anchor = static_cast<int>(box.selAnchor());
    const int caret = static_cast<int>(box.insertionPoint());
    if (anchor != caret) line.setSelection(anchor, caret - anchor);
    else line.setCursorPosition(caret);
}

// The model's text box and its line edit, when the box has the focus: only
// then do the mouse's presses and drags place the insertion point.
std::pair<forms::TextBox*, QLineEdit*> focusedLine(QtView& view, forms::Control& c) {
    auto* line = qobject_cast<QLineEdit*>(view.widget(c));
    if (!line || !c.hasFocus()) return {nullptr, nullptr};
    return {static_cast<forms::TextBox*>(&c), line};
}

// The property that marks a line edit between a double click and its
// release, which raises no second Click.
constexpr char kDoubleClicked[] = "reelkeepDoubleClicked";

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

    // A press takes the focus (the model's procedures may send it on);
    // then, in the focused box, a left press puts the insertion point under
    // the pointer (with Shift it selects up to there) and a double click
    // selects the word.
    bool press(QtView& view, forms::Control& c, QWidget& shown, QMouseEvent& e, int x, int y) const override {
        const bool doubleClick = e.type() == QEvent::MouseButtonDblClick;
        if (!doubleClick) view.app().userFocus(c, forms::FocusSource::Mouse);
        if (auto [box, line] = focusedLine(view, c); box && e.button() == Qt::LeftButton) {
            const auto at = static_cast<std::size_t>(line->cursorPositionAt(e.position().toPoint()));
            if (doubleClick) box->selectWordAt(at);
            else box->moveInsertionPoint(at, (e.modifiers() & Qt::ShiftModifier) != 0);
        }
        shown.setProperty(kDoubleClicked, doubleClick);
        if (!doubleClick) view.app().userMouseDown(c, modelButton(e), modelShift(e), x, y);
        return true;
    }

    // Dragging with the left button held selects from where the press put
    // the insertion point.
    void drag(QtView& view, forms::Control& c, QWidget&, QMouseEvent& e) const override {
        if (auto [box, line] = focusedLine(view, c); box) {
            const QPoint p = line->mapFromGlobal(e.globalPosition().toPoint());
            box->moveInsertionPoint(static_cast<std::size_t>(line->cursorPositionAt(p)), true);
        }
    }

    bool release(QtView& view, forms::Control& c, QWidget& shown, QMouseEvent& e, int x, int y) const override {
        const bool afterDoubleClick = shown.property(kDoubleClicked).toBool();
        shown.setProperty(kDoubleClicked, false);
        view.app().userMouseUp(c, modelButton(e), modelShift(e), x, y, !afterDoubleClick);
        return true;
    }
};

const ControlAdapter& textBoxAdapter() {
    static const TextBoxAdapter adapter;
    return adapter;
}

} // namespace qtview
