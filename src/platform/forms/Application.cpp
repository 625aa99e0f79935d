#include "platform/forms/Application.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/ViewObserver.h"
#include "platform/forms/Window.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace forms {

Application::Application(std::string title) : title_(std::move(title)) {}
Application::~Application() = default;

Window& Application::addWindow(const WindowDef& def) {
    windows_.push_back(std::make_unique<Window>(*this, def));
    return *windows_.back();
}

Window* Application::findWindow(std::string_view name) const {
    for (auto& w : windows_)
        if (w->name() == name) return w.get();
    return nullptr;
}

Window& Application::window(std::string_view name) const {
    if (auto* w = findWindow(name)) return *w;
    throw std::out_of_range("no window " + std::string(name));
}

void Application::activate(Window& w) {
    active_ = &w;
    // The window brought to the front takes the keyboard back to the control
    // that had its focus; the focus events follow as for any move.
    if (w.focused() && focusWindow_ != &w) {
        focusWindow_ = &w;
        if (depth_ == 0) flushFocus();
    }
}

platform::Dialogs& Application::dialogs() const {
    if (!dialogs_) throw std::logic_error("no dialogs are set up");
    return *dialogs_;
}

void Application::addObserver(ViewObserver* o) { observers_.push_back(o); }
void Application::removeObserver(ViewObserver* o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Application::raise(const std::function<void()>& body) {
    if (ended_) return;
    ++depth_;
    try {
        body();
    } catch (...) {
        --depth_;
        throw;
    }
    --depth_;
    if (depth_ == 0) flushFocus();
}

Control* Application::focusedControl() const { return focusWindow_ ? focusWindow_->focused() : nullptr; }

void Application::moveFocus(Window& w, Control* to, FocusSource source) {
    if (ended_) return;
    if (to && (&to->window() != &w || !to->focusable())) return;
    focusWindow_ = &w;
    if (w.focused() != to) {
        w.setFocusedRaw(to);
        notify([&](ViewObserver& o) { o.focusChanged(w, to); });
    }
    if (source != FocusSource::Code || depth_ == 0) flushFocus();
}

// Brings the focus events up to date: LostFocus of the control that last got
// a GotFocus, then GotFocus of the focused one. Procedures that move the focus
// again are followed until it settles; a bound stops two procedures that keep
// sending the focus to each other.
void Application::flushFocus() {
    if (flushing_ || ended_) return;
    flushing_ = true;
    for (int guard = 0; guard < 1000 && !ended_ && notifiedFocus_ != focusedControl(); ++guard) {
        if (notifiedFocus_) {
            Control* leaving = notifiedFocus_;
            notifiedFocus_ = nullptr;
            leaving->raiseLostFocus();
            continue;
        }
        notifiedFocus_ = focusedControl();
        if (notifiedFocus_) notifiedFocus_->raiseGotFocus();
    }
    flushing_ = false;
}

void Application::userFocus(Control& c, FocusSource source) {
    if (ended_ || !c.focusable()) return;
    activate(c.window());
    moveFocus(c.window(), &c, source);
}

void Application::userMouseDown(Control& c, int button, int shift, int x, int y) {
    if (ended_ || !c.effectivelyVisible()) return;
    c.raiseMouseDown(button, shift, x, y);
}

void Application::userClick(Control& c) {
    if (ended_ || !c.effectivelyVisible() || !c.effectivelyEnabled()) return;
    if (c.canTakeFocus()) userFocus(c, FocusSource::Mouse);
    c.raiseMouseDown(mouse::Left, 0, 0, 0);
    switch (c.kind()) {
    case ControlKind::OptionButton: static_cast<OptionButton&>(c).setValue(true); break;
    case ControlKind::CheckBox: {
        auto& box = static_cast<CheckBox&>(c);
        box.setValue(box.value() ? 0 : 1);
        break;
    }
    case ControlKind::ListBox: break; // a click on a list lands on an item: userPickItem
    default:
        c.raiseMouseUp(mouse::Left, 0, 0, 0);
        c.raiseClick();
    }
}

void Application::userPickItem(ListBox& list, int item) {
    if (ended_ || !list.effectivelyVisible() || !list.effectivelyEnabled()) return;
    userFocus(list, FocusSource::Mouse);
    list.setListIndex(item);
    list.raiseMouseDown(mouse::Left, 0, 0, 0);
    list.raiseMouseUp(mouse::Left, 0, 0, 0);
}

void Application::userDblClick(Control& c) {
    if (ended_ || !c.effectivelyVisible() || !c.effectivelyEnabled()) return;
    if (c.canTakeFocus()) userFocus(c, FocusSource::Mouse);
    c.raiseDblClick();
}

static int keyCodeOf(unsigned char ch) {
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
    return ch;
}

void Application::userType(const std::string& text) {
    for (unsigned char ch : text) {
        if (ended_) return;
        Control* target = focusedControl();
        if (!target) return;
        int code = keyCodeOf(ch);
        target->raiseKeyDown(code, 0);
        int ascii = ch;
        target->raiseKeyPress(ascii);
        if (ascii != 0 && target->kind() == ControlKind::TextBox && target->effectivelyEnabled()) {
            auto& box = static_cast<TextBox&>(*target);
            if (ascii == key::Back) box.deleteBackward();
            else box.insertTyped(static_cast<char>(ascii));
        }
        code = keyCodeOf(ch);
        target->raiseKeyUp(code, 0);
    }
}

void Application::userKey(int keyCode, int shift) {
    if (ended_) return;
    if ((shift & shift::Alt) && std::isalnum(keyCode)) {
        userAccessKey(static_cast<char>(keyCode));
        return;
    }
    Control* target = focusedControl();
    if (keyCode == key::Space && (shift & (shift::Ctrl | shift::Alt)) == 0) {
        // A blank is a character: KeyPress 32, and typed into a text box.
        userType(" ");
        if (target && target->kind() != ControlKind::TextBox) keyEffect(target, keyCode, shift);
        return;
    }
    int code = keyCode;
    if (target) {
        target->raiseKeyDown(code, shift);
        if (keyCode == key::Enter || keyCode == key::Escape || keyCode == key::Back) {
            int ascii = keyCode;
            target->raiseKeyPress(ascii);
            if (ascii == key::Back && target->kind() == ControlKind::TextBox && target->effectivelyEnabled())
                static_cast<TextBox&>(*target).deleteBackward();
        }
        if (keyCode == key::Delete && target->kind() == ControlKind::TextBox && target->effectivelyEnabled())
            static_cast<TextBox&>(*target).deleteForward();
        code = keyCode;
        target->raiseKeyUp(code, shift);
    }
    keyEffect(target, keyCode, shift);
}

void Application::keyEffect(Control* target, int keyCode, int shift) {
    if (ended_) return;
    Window* w = target ? &target->window() : active_;
    switch (keyCode) {
    case key::Tab:
        if (w) {
            if (Control* next = w->nextInTabOrder(target, (shift & shift::Shift) != 0))
                userFocus(*next, FocusSource::Keyboard);
        }
        break;
    case key::Left:
    case key::Right:
    case key::Home:
    case key::End:
        if (target && target->kind() == ControlKind::TextBox) {
            auto& box = static_cast<TextBox&>(*target);
            std::size_t at = box.selStart();
            if (keyCode == key::Left) at = at > 0 ? at - 1 : 0;
            else if (keyCode == key::Right) at = at + 1;
            else if (keyCode == key::Home) at = 0;
            else at = box.text().size();
            box.setSelection(at, 0);
            break;
        }
        [[fallthrough]];
    case key::Up:
    case key::Down:
        if (target && target->kind() == ControlKind::ListBox && keyCode != key::Left && keyCode != key::Right) {
            auto& list = static_cast<ListBox&>(*target);
            int last = list.listCount() - 1;
            int i = list.listIndex();
            if (keyCode == key::Up) i = std::max(0, i - 1);
            else if (keyCode == key::Down) i = std::min(last, i + 1);
            else if (keyCode == key::Home) i = 0;
            else i = last;
            if (last >= 0) list.setListIndex(i);
        }
        break;
    case key::Escape:
        if (w)
            for (auto& c : w->controls())
                if (c->cancelButton() && c->effectivelyVisible() && c->effectivelyEnabled()) {
                    c->raiseClick();
                    break;
                }
        break;
    case key::Enter:
    case key::Space:
        if (target && target->kind() == ControlKind::CommandButton) target->raiseClick();
        else if (keyCode == key::Space && target && target->kind() == ControlKind::CheckBox) {
            auto& box = static_cast<CheckBox&>(*target);
            box.setValue(box.value() ? 0 : 1);
        }
        break;
    case key::F1:
        if (helpKey_) helpKey_(helpTopicForF1());
        break;
    default: break;
    }
}

bool Application::userAccessKey(char letter) {
    if (ended_ || !active_) return false;
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    Window& w = *active_;
    std::vector<Control*> order;
    for (auto& c : w.controls()) order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    std::vector<Control*> hits;
    for (Control* c : order)
        if (c->kind() != ControlKind::TextBox && c->kind() != ControlKind::ListBox && c->accessKey() == letter &&
            c->effectivelyVisible() && c->effectivelyEnabled())
            hits.push_back(c);
    if (!hits.empty()) {
        // Several controls with one key: each press moves on to the next.
        Control* hit = hits.front();
        if (hits.size() > 1) {
            auto it = std::find(hits.begin(), hits.end(), w.focused());
            if (it != hits.end() && ++it != hits.end()) hit = *it;
        }
        if (hit->kind() == ControlKind::Label) {
            if (Control* next = w.nextInTabOrder(hit)) userFocus(*next, FocusSource::Keyboard);
            return true;
        }
        userFocus(*hit, FocusSource::Keyboard);
        if (hit->kind() == ControlKind::OptionButton) static_cast<OptionButton&>(*hit).setValue(true);
        else if (hits.size() == 1 && hit->kind() == ControlKind::CommandButton) hit->raiseClick();
        else if (hits.size() == 1 && hit->kind() == ControlKind::CheckBox) {
            auto& box = static_cast<CheckBox&>(*hit);
            box.setValue(box.value() ? 0 : 1);
        }
        return true;
    }
    for (auto& m : w.menuBar())
        if (m->accessKey() == letter && m->available()) {
            if (m->children().empty()) userMenu(*m);
            return true;
        }
    return false;
}

void Application::userMenu(MenuItem& m) {
    if (ended_) return;
    m.raiseClick();
}

void Application::userClose(Window& w) {
    if (ended_) return;
    if (!w.unload()) return;
    if (active_ == &w) active_ = nullptr;
    if (focusWindow_ == &w) {
        focusWindow_ = nullptr;
        notifiedFocus_ = nullptr;
    }
    bool anyLoaded = std::any_of(windows_.begin(), windows_.end(), [](auto& x) { return x->loaded(); });
    if (!anyLoaded) end();
}

void Application::userMouseMove(Control& c, int x, int y) {
    if (ended_ || !c.effectivelyVisible()) return;
    c.raiseMouseMove(0, 0, x, y);
}

void Application::userMouseMoveWindow(Window& w, int x, int y) {
    if (ended_) return;
    w.raiseMouseMove(0, 0, x, y);
}

int Application::helpTopicForF1() const {
    Control* c = focusedControl();
    if (c && c->helpContextId() != 0) return c->helpContextId();
    if (c) return c->window().helpContextId();
    return active_ ? active_->helpContextId() : 0;
}

void Application::end() {
    if (ended_) return;
    ended_ = true;
    for (auto& hook : endHooks_) hook();
    notify([](ViewObserver& o) { o.programEnded(); });
}

} // namespace forms
