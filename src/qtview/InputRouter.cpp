#include "qtview/InputRouter.h"

#include "platform/forms/Application.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Window.h"
#include "qtview/Convert.h"
#include "qtview/ModelBoundary.h"
#include "qtview/QtView.h"
#include "qtview/adapters/ControlAdapter.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace qtview {

namespace {

// Keys the model knows by code; everything printable goes in as typed text.
struct KeyRow {
    int qtKey;
    int modelKey;
};

constexpr KeyRow kKeys[] = {
    {Qt::Key_Tab, forms::key::Tab},         {Qt::Key_Backtab, forms::key::Tab},
    {Qt::Key_Return, forms::key::Enter},    {Qt::Key_Enter, forms::key::Enter},
    {Qt::Key_Escape, forms::key::Escape},   {Qt::Key_Backspace, forms::key::Back},
    {Qt::Key_Up, forms::key::Up},           {Qt::Key_Down, forms::key::Down},
    {Qt::Key_Left, forms::key::Left},       {Qt::Key_Right, forms::key::Right},
    {Qt::Key_Home, forms::key::Home},       {Qt::Key_End, forms::key::End},
    {Qt::Key_PageUp, forms::key::PageUp},   {Qt::Key_PageDown, forms::key::PageDown},
    {Qt::Key_Delete, forms::key::Delete},   {Qt::Key_F1, forms::key::F1},
};

int shiftState(Qt::KeyboardModifiers mods) {
    int s = 0;
    if (mods & Qt::ShiftModifier) s |= forms::shift::Shift;
    if (mods & Qt::ControlModifier) s |= forms::shift::Ctrl;
    if (mods & Qt::AltModifier) s |= forms::shift::Alt;
    return s;
}

bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

bool isPrintable(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar ch : text)
        if (!ch.isPrint()) return false;
    return true;
}

} // namespace

InputRouter::InputRouter(forms::Application& app, QtView& view) : app_(app), view_(view) {}

void InputRouter::watchWindow(QWidget& top, QWidget& surface, forms::Window& w) {
    tops_[&top] = &w;
    surfaces_[&surface] = &w;
    top.installEventFilter(this);
    surface.installEventFilter(this);
    surface.setMouseTracking(true);
}

void InputRouter::watchControl(QWidget& widget, forms::Control& c) {
    controls_[&widget] = &c;
    widget.installEventFilter(this);
    widget.setMouseTracking(true);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget)) {
        // Mouse input of lists and multi-line boxes lands on the viewport.
        controls_[area->viewport()] = &c;
        area->viewport()->installEventFilter(this);
        area->viewport()->setMouseTracking(true);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, &c] {
            // Qt toggled an option or a box itself; the model's value is the
            // one to show, while the click's procedures run (a box they bring
            // up shows over it) and after them.
            view_.controlChanged(c, forms::Prop::Value);
            handToModel(app_, [&] { app_.userClick(c); });
            view_.controlChanged(c, forms::Prop::Value);
        });
    }
}

void InputRouter::watchMenu(QAction& action, forms::MenuItem& m) {
    connect(&action, &QAction::triggered, this, [this, &m] {
        handToModel(app_, [&] { app_.userMenu(m); });
        view_.menuChanged(m);
    });
}

bool InputRouter::eventFilter(QObject* watched, QEvent* event) {
    if (app_.ended()) return false;
    bool handled = false;
    // Input that ran into a fault of the program is spent: Qt does nothing more with it.
    if (!handToModel(app_, [&] { handled = filter(watched, event); })) {
        if (event->type() == QEvent::Close) event->ignore();
        return !app_.ended();
    }
    return handled;
}

bool InputRouter::filter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taking every key as input keeps Qt's mnemonic shortcuts (buttons,
        // menu bar) from answering Alt keys the model answers itself.
        if (!isModifierKey(static_cast<QKeyEvent*>(event)->key())) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        // A key in a window beneath a modal one goes nowhere.
        if (!activateBy(watched)) return true;
        return onKey(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: return !isModifierKey(static_cast<QKeyEvent*>(event)->key());
    case QEvent::InputMethod: {
        auto& im = static_cast<QInputMethodEvent&>(*event);
        if (!im.commitString().isEmpty()) app_.userType(fromQt(im.commitString()));
        return true;
    }
    case QEvent::Close:
        if (auto it = tops_.find(watched); it != tops_.end()) {
            app_.userClose(*it->second);
            if (app_.ended()) return false;
            event->ignore(); // the model decides whether the window goes
            return true;
        }
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        auto& me = static_cast<QMouseEvent&>(*event);
        if (event->type() == QEvent::MouseButtonPress) activateBy(watched);
        if (auto it = controls_.find(watched); it != controls_.end())
            return onMouse(static_cast<QWidget&>(*watched), *it->second, me);
        if (auto it = surfaces_.find(watched); it != surfaces_.end() && event->type() == QEvent::MouseMove) {
            const QPoint p = me.position().toPoint();
            app_.userMouseMoveWindow(*it->second, view_.scale().twips(p.x()), view_.scale().twips(p.y()));
        }
        return false;
    }
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::DragEnter: return controls_.count(watched) > 0;
    default: return false;
    }
}

// A key or a mouse press in a window that the model does not have in front
// (the person brought it forward through the window manager) brings it to
// the front of the model first. Qt's own activation events are not used:
// they arrive late, after the model may have shown other windows.
// Returns whether the window is now the model's active window.
bool InputRouter::activateBy(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    auto it = widget ? tops_.find(widget->window()) : tops_.end();
    if (it == tops_.end()) return true; // not one of the model's windows
    if (app_.activeWindow() != it->second) app_.userActivate(*it->second);
    return app_.activeWindow() == it->second;
}

bool InputRouter::onKey(QKeyEvent& e) {
    const int key = e.key();
    if (isModifierKey(key)) return false; // Alt alone still reaches the menu bar
    if (forms::Control* target = app_.focusedControl())
        if (QWidget* shown = view_.widget(*target)) adapterFor(target->kind()).beforeKey(*target, *shown);
    const auto mods = e.modifiers();
    int shift = shiftState(mods);
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) &&
        ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))) {
        onAccessKey(static_cast<char>(key));
        return true;
    }
    for (const auto& row : kKeys)
        if (row.qtKey == key) {
            if (key == Qt::Key_Backtab) shift |= forms::shift::Shift;
            app_.userKey(row.modelKey, shift);
            return true;
        }
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        if (key == Qt::Key_V) app_.userPaste(fromQt(QGuiApplication::clipboard()->text()));
        if (key == Qt::Key_A) app_.userKey('A', shift); // selects the whole text of a text box
        if (key == Qt::Key_C) copySelection();
        return true;
    }
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
    if (key == Qt::Key_Space) {
        // The model types the blank and gives the focused control its effect.
        app_.userKey(forms::key::Space, shift);
        return true;
    }
    if (isPrintable(e.text())) app_.userType(fromQt(e.text()));
    return true; // the model owns the keyboard: nothing reaches Qt's editing
}

// Ctrl+C: the selected text of the focused text box to the clipboard. Only
// the clipboard changes, so the model hears nothing of it.
void InputRouter::copySelection() {
    auto* box = dynamic_cast<forms::TextBox*>(app_.focusedControl());
    if (box && box->selLength() > 0)
        QGuiApplication::clipboard()->setText(toQt(box->text().substr(box->selStart(), box->selLength())));
}

// A menu title answers the key only when no control does; the model then
// has nothing to run, and the view opens the title's menu.
void InputRouter::onAccessKey(char letter) {
    const forms::AccessKeyAnswer answer = app_.userAccessKey(letter);
    if (answer.kind == forms::AccessKeyAnswer::MenuTitle && !app_.ended()) view_.openMenu(*answer.menu);
}

bool InputRouter::onMouse(QWidget& target, forms::Control& c, QMouseEvent& e) {
    QWidget* shown = view_.widget(c);
    const QPoint p = shown ? target.mapTo(shown, e.position().toPoint()) : e.position().toPoint();
    const int x = view_.scale().twips(p.x()), y = view_.scale().twips(p.y());
    const ControlAdapter& adapter = adapterFor(c.kind());
    switch (e.type()) {
    case QEvent::MouseMove:
        if (e.buttons() & Qt::LeftButton) adapter.drag(view_, c, target, e);
        app_.userMouseMove(c, x, y);
        // A held button keeps Qt's own press tracking (the button stays down).
        return !(adapter.qtClicks() && e.buttons() != Qt::NoButton);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return adapter.press(view_, c, target, e, x, y);
    default: return adapter.release(view_, c, target, e, x, y);
    }
}

} // namespace qtview
