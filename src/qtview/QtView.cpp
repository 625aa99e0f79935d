#include "qtview/QtView.h"

#include "platform/forms/Application.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Window.h"
#include "qtview/InputRouter.h"
#include "qtview/WindowTag.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QCheckBox>
#include <QFrame>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QVBoxLayout>

namespace qtview {

using forms::ControlKind;
using forms::Prop;

namespace {

double logicalDpi() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

QWidget* makeWidget(forms::Control& c, QWidget* parent) {
    switch (c.kind()) {
    case ControlKind::TextBox: {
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
    case ControlKind::Label:
    case ControlKind::Image: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        label->setMargin(0);
        label->setIndent(0);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        return label;
    }
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::OptionButton: {
        auto* option = new QRadioButton(parent);
        option->setAutoExclusive(false); // the model clears the group
        return option;
    }
    case ControlKind::CheckBox: return new QCheckBox(parent);
    case ControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->viewport()->setFocusPolicy(Qt::NoFocus);
        return list;
    }
    case ControlKind::Toolbar: {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::NoFrame);
        frame->setAutoFillBackground(true);
        return frame;
    }
    }
    return new QWidget(parent);
}

// The palette roles a kind draws its back and fore colours with.
struct ColorRoles {
    QPalette::ColorRole back, fore;
};

ColorRoles colorRoles(ControlKind k) {
    switch (k) {
    case ControlKind::TextBox:
    case ControlKind::ListBox: return {QPalette::Base, QPalette::Text};
    case ControlKind::CommandButton: return {QPalette::Button, QPalette::ButtonText};
    default: return {QPalette::Window, QPalette::WindowText};
    }
}

Qt::Alignment horizontal(forms::Alignment a) {
    switch (a) {
    case forms::Alignment::Right: return Qt::AlignRight;
    case forms::Alignment::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

QString plainText(const std::string& cp1252) {
    QString text = toQt(cp1252);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace

QtView::QtView(forms::Application& app)
    : app_(app), router_(std::make_unique<InputRouter>(app, *this)), scale_(logicalDpi()) {
    for (auto& w : app_.windows()) {
        ensureWindow(*w);
        if (w->visible()) syncWindowProp(*w, forms::WindowProp::Visible);
    }
    app_.addObserver(this);
}

QtView::~QtView() {
    app_.removeObserver(this);
    for (auto& [w, parts] : windows_) delete parts.top;
}

QWidget* QtView::windowWidget(const forms::Window& w) const {
    auto it = windows_.find(&w);
    return it == windows_.end() ? nullptr : it->second.top;
}

QWidget* QtView::widget(const forms::Control& c) const {
    auto it = controls_.find(&c);
    return it == controls_.end() ? nullptr : it->second;
}

QAction* QtView::action(const forms::MenuItem& m) const {
    auto it = actions_.find(&m);
    return it == actions_.end() ? nullptr : it->second;
}

QMenuBar* QtView::menuBar(const forms::Window& w) const {
    auto it = windows_.find(&w);
    return it == windows_.end() ? nullptr : it->second.menuBar;
}

QtView::WindowParts& QtView::ensureWindow(forms::Window& w) {
    if (auto it = windows_.find(&w); it != windows_.end()) return it->second;
    WindowParts& parts = windows_[&w];
    parts.top = new QWidget(nullptr, Qt::Window);
    parts.top->setObjectName(QString::fromStdString(w.name()));
    tagWindow(*parts.top, w);
    parts.top->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(parts.top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!w.menuBar().empty()) {
        parts.menuBar = new QMenuBar(parts.top);
        parts.menuBar->setNativeMenuBar(false);
        layout->setMenuBar(parts.menuBar);
        buildMenus(w, *parts.menuBar);
    }
    parts.surface = new QWidget(parts.top);
    parts.surface->setAutoFillBackground(true);
    parts.surface->setFocusPolicy(Qt::NoFocus);
    // The controls keep their places when the window grows, as designed.
    parts.surface->setMinimumSize(scale_.px(w.width()), scale_.px(w.height()));
    layout->addWidget(parts.surface);
    router_->watchWindow(*parts.top, *parts.surface, w);
    parts.surface->installEventFilter(this);

    for (auto& c : w.controls()) ensureControl(*c, parts.surface);
    // Controls are listed topmost first: raising them last to first leaves
    // the first on top.
    for (auto c = w.controls().rbegin(); c != w.controls().rend(); ++c)
        if (QWidget* shown = widget(**c)) shown->raise();
    syncWindow(w);
    parts.top->adjustSize();
    return parts;
}

QWidget* QtView::ensureControl(forms::Control& c, QWidget* surface) {
    if (QWidget* existing = widget(c)) return existing;
    QWidget* parent = c.container() ? ensureControl(*c.container(), surface) : surface;
    QWidget* shown = makeWidget(c, parent);
    shown->setObjectName(QString::fromStdString(c.displayName()));
    // Qt never moves the focus by itself; the model says where it goes.
    shown->setFocusPolicy(Qt::NoFocus);
    controls_[&c] = shown;
    router_->watchControl(*shown, c);
    return shown;
}

void QtView::buildMenus(forms::Window& w, QMenuBar& bar) {
    // Items with children open a menu; the rest are commands, on the bar too.
    auto add = [this](auto& self, forms::MenuItem& m, QWidget& into) -> void {
        QAction* action = nullptr;
        if (!m.children().empty()) {
            auto* menu = new QMenu(&into);
            for (auto& child : m.children()) self(self, *child, *menu);
            action = menu->menuAction();
        } else {
            action = new QAction(&into);
            router_->watchMenu(*action, m);
        }
        into.addAction(action);
        actions_[&m] = action;
    };
    for (auto& m : w.menuBar()) add(add, *m, bar);
}

void QtView::openMenu(const forms::MenuItem& title) {
    QMenuBar* bar = menuBar(title.window());
    QAction* shown = action(title);
    if (bar && shown) bar->setActiveAction(shown);
}

// ---- model to widgets ----

void QtView::syncWindow(forms::Window& w) {
    for (auto p : {forms::WindowProp::Caption, forms::WindowProp::BackColor, forms::WindowProp::Modal})
        syncWindowProp(w, p);
    for (auto& c : w.controls()) syncControl(*c);
    auto menus = [this](auto& self, const std::vector<std::unique_ptr<forms::MenuItem>>& items) -> void {
        for (auto& m : items) {
            syncMenu(*m);
            self(self, m->children());
        }
    };
    menus(menus, w.menuBar());
}

void QtView::syncWindowProp(forms::Window& w, forms::WindowProp p) {
    WindowParts& parts = ensureWindow(w);
    QSignalBlocker block(parts.top);
    switch (p) {
    case forms::WindowProp::Caption: parts.top->setWindowTitle(toQt(w.caption())); break;
    case forms::WindowProp::BackColor: {
        QPalette pal;
        if (auto back = resolveColor(w.backColor())) pal.setColor(QPalette::Window, *back);
        parts.surface->setPalette(pal);
        break;
    }
    case forms::WindowProp::Modal: {
        const auto modality = w.modal() ? Qt::ApplicationModal : Qt::NonModal;
        if (parts.top->windowModality() == modality) break;
        // Qt takes a new modality only while the window is hidden.
        const bool shown = parts.top->isVisible();
        if (shown) parts.top->hide();
        parts.top->setWindowModality(modality);
        if (shown) parts.top->show();
        break;
    }
    case forms::WindowProp::Visible:
        if (w.visible()) {
            parts.top->show();
            parts.top->raise();
            parts.top->activateWindow();
            mirrorFocus(w);
        } else {
            parts.top->hide();
        }
        break;
    case forms::WindowProp::Loaded:
        // Loading again resets the controls to their design quietly: show it all.
        syncWindow(w);
        break;
    case forms::WindowProp::HelpId: break;
    }
}

void QtView::syncControl(forms::Control& c) {
    QWidget* shown = widget(c);
    if (!shown) return;
    for (auto p : {Prop::Font, Prop::Geometry, Prop::Items, Prop::Text, Prop::ListIndex, Prop::Value, Prop::Alignment,
                   Prop::BackColor, Prop::Visible, Prop::Enabled})
        syncProp(c, *shown, p);
}

void QtView::syncProp(forms::Control& c, QWidget& shown, Prop p) {
    QSignalBlocker block(&shown);
    switch (p) {
    case Prop::Text:
        syncText(c, shown);
        if (c.kind() == ControlKind::Label) syncGeometry(c, shown);
        break;
    case Prop::Visible: shown.setVisible(c.visible()); break;
    case Prop::Enabled: shown.setEnabled(c.enabled()); break;
    case Prop::BackColor:
    case Prop::ForeColor: syncColors(c, shown); break;
    case Prop::Font:
        shown.setFont(toQFont(c.font(), scale_));
        if (c.kind() == ControlKind::Label) syncGeometry(c, shown);
        break;
    case Prop::Alignment: {
        const Qt::Alignment h = horizontal(c.alignment());
        if (auto* line = qobject_cast<QLineEdit*>(&shown)) line->setAlignment(h | Qt::AlignVCenter);
        else if (auto* label = qobject_cast<QLabel*>(&shown)) label->setAlignment(h | Qt::AlignTop);
        else if (auto* edit = qobject_cast<QPlainTextEdit*>(&shown)) {
            QTextOption option = edit->document()->defaultTextOption();
            option.setAlignment(h);
            edit->document()->setDefaultTextOption(option);
        }
        break;
    }
    case Prop::Geometry: syncGeometry(c, shown); break;
    case Prop::Items:
        if (auto* list = qobject_cast<QListWidget*>(&shown)) {
            QSignalBlocker blockModel(list->selectionModel());
            list->clear();
            for (const auto& item : static_cast<forms::ListBox&>(c).items()) list->addItem(toQt(item));
            syncProp(c, shown, Prop::ListIndex);
        }
        break;
    case Prop::ListIndex:
        if (auto* list = qobject_cast<QListWidget*>(&shown)) {
            QSignalBlocker blockModel(list->selectionModel());
            const int index = static_cast<forms::ListBox&>(c).listIndex();
            if (index < 0) {
                list->clearSelection();
                list->setCurrentRow(-1);
            } else {
                list->setCurrentRow(index);
                list->scrollToItem(list->item(index));
            }
        }
        break;
    case Prop::Value:
        if (c.kind() == ControlKind::OptionButton)
            static_cast<QAbstractButton&>(shown).setChecked(static_cast<forms::OptionButton&>(c).value());
        else if (c.kind() == ControlKind::CheckBox)
            static_cast<QAbstractButton&>(shown).setChecked(static_cast<forms::CheckBox&>(c).value() != 0);
        break;
    case Prop::TabIndex:
    case Prop::HelpId: break; // the model keeps tab order and help topics
    case Prop::Selection:
        if (auto* line = qobject_cast<QLineEdit*>(&shown)) syncSelection(c, *line);
        break;
    }
}

// A label one line high whose caption is a little wider than the label (our
// fonts are wider than the ones the window was drawn for) is widened to its
// text rather than wrapped into a line that does not show. Labels lie
// beneath every other control, so the extra width covers nothing.
void QtView::syncGeometry(forms::Control& c, QWidget& shown) {
    QRect r(scale_.px(c.left()), scale_.px(c.top()), scale_.px(c.width()), scale_.px(c.height()));
    if (auto* label = qobject_cast<QLabel*>(&shown); label && c.kind() == ControlKind::Label) {
        const QFontMetrics metrics(label->font());
        const QString text = toQt(c.caption()).remove(QLatin1Char('&'));
        const bool oneLine = r.height() < 2 * metrics.lineSpacing() && !text.contains(QLatin1Char('\n'));
        const int needed = metrics.horizontalAdvance(text) + 2;
        if (oneLine && needed > r.width() && needed < r.width() * 3 / 2) r.setWidth(needed);
    }
    // A toolbar on the window docks to its top edge and spans the client
    // area, however wide the window is made; it never gets narrower than
    // designed, so no button it holds is cut.
    if (c.kind() == ControlKind::Toolbar && !c.container())
        if (QWidget* surface = shown.parentWidget()) r.setWidth(std::max(r.width(), surface->width()));
    shown.setGeometry(r);
}

bool QtView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        for (auto& [w, parts] : windows_)
            if (parts.surface == watched)
                for (auto& c : w->controls())
                    if (c->kind() == ControlKind::Toolbar && !c->container())
                        if (QWidget* shown = widget(*c)) syncGeometry(*c, *shown);
    return QObject::eventFilter(watched, event);
}

// The model's insertion point and selection, shown in the line edit.
void QtView::syncSelection(forms::Control& c, QLineEdit& line) {
    auto& box = static_cast<forms::TextBox&>(c);
    const int start = static_cast<int>(box.selStart());
    const int length = static_cast<int>(box.selLength());
    if (length > 0) line.setSelection(start, length);
    else line.setCursorPosition(start);
}

void QtView::syncText(forms::Control& c, QWidget& shown) {
    switch (c.kind()) {
    case ControlKind::TextBox:
        if (auto* line = qobject_cast<QLineEdit*>(&shown)) {
            const QString text = toQt(c.text());
            if (line->text() != text) line->setText(text);
            syncSelection(c, *line);
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(&shown)) {
            const QString text = plainText(c.text());
            if (edit->toPlainText() != text) {
                edit->setPlainText(text);
                edit->moveCursor(QTextCursor::End);
            }
        }
        break;
    case ControlKind::Label: static_cast<QLabel&>(shown).setText(labelRichText(c.caption())); break;
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: {
        auto& button = static_cast<QAbstractButton&>(shown);
        button.setText(captionText(c.caption()));
        // The caption's "&" underlines its letter; the model answers the Alt key.
        button.setShortcut(QKeySequence());
        break;
    }
    default: break; // a list shows its selection; images and toolbars no text
    }
}

void QtView::syncColors(forms::Control& c, QWidget& shown) {
    // An empty palette sets only the roles given; the rest follow the parent.
    const ColorRoles roles = colorRoles(c.kind());
    QPalette pal;
    // Boxes, lists and buttons draw their frames from the window colour;
    // they keep the system's, not the colour of the form they sit on.
    if (roles.back != QPalette::Window) pal.setColor(QPalette::Window, QApplication::palette(&shown).color(QPalette::Window));
    const auto back = resolveColor(c.backColor());
    if (back) {
        pal.setColor(roles.back, *back);
        // Option buttons and check boxes fill their background with the
        // Button role, not Window.
        if (roles.back == QPalette::Window) pal.setColor(shown.backgroundRole(), *back);
    }
    if (auto fore = resolveColor(c.foreColor())) {
        // Disabled text keeps the greyed colour, as the run time draws it.
        pal.setColor(QPalette::Active, roles.fore, *fore);
        pal.setColor(QPalette::Inactive, roles.fore, *fore);
    }
    // A toolbar is a solid strip of the button face unless told otherwise.
    if (!back && c.kind() == ControlKind::Toolbar)
        if (auto face = resolveColor(forms::kButtonFaceColor)) pal.setColor(QPalette::Window, *face);
    shown.setPalette(pal);
    if (c.kind() != ControlKind::Toolbar)
        shown.setAutoFillBackground(back && roles.back == QPalette::Window && !c.transparent());
}

void QtView::syncMenu(forms::MenuItem& m) {
    QAction* shown = action(m);
    if (!shown) return;
    QSignalBlocker block(shown);
    if (m.caption() == "-") {
        shown->setSeparator(true);
    } else {
        shown->setText(captionText(m.caption()));
    }
    shown->setEnabled(m.enabled());
    shown->setVisible(m.visible());
    shown->setCheckable(m.checked() || shown->isCheckable());
    shown->setChecked(m.checked());
}

void QtView::mirrorFocus(forms::Window& w) {
    WindowParts& parts = ensureWindow(w);
    if (forms::Control* c = w.focused()) {
        if (QWidget* shown = widget(*c)) shown->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* current = parts.top->focusWidget()) {
        current->clearFocus();
    }
}

// ---- ViewObserver ----

void QtView::controlChanged(forms::Control& c, Prop p) {
    ensureWindow(c.window());
    if (QWidget* shown = widget(c)) syncProp(c, *shown, p);
}

void QtView::windowChanged(forms::Window& w, forms::WindowProp p) { syncWindowProp(w, p); }

void QtView::menuChanged(forms::MenuItem& m) {
    ensureWindow(m.window());
    syncMenu(m);
}

void QtView::focusChanged(forms::Window& w, forms::Control*) { mirrorFocus(w); }

void QtView::programEnded() {
    for (auto& [w, parts] : windows_) parts.top->hide();
    if (exitOnEnd_) QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace qtview
