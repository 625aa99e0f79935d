/*
 * Implements the forms run time. The application owns its windows in `windows_`, and it keeps the
 * shown ones in `front_`, with the active window last. Every user* method first checks
 * `takesInput` (or at least `ended_`), then raises the control's events in a fixed order and
 * finally applies the key's or click's own effect. Focus changes are recorded at once, but their
 * LostFocus/GotFocus procedures run in `flushFocus`. Through the `depth_` count that `raise`
 * keeps, that happens only when no event procedure is running or when the move came from the user.
 * Once `end` sets `ended_`, every input method and the focus loop stop.
 */
#include "platform/forms/Application.h"

#include "platform/ScopeGuard.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/ViewObserver.h"
#include "platform/forms/Window.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace forms {

Application::Application(std::string title) : title_(std::move(title)) {}
Application::~Application() = default;

// Each window lives in its own heap block, so the returned reference stays valid when `windows_`
// grows.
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

// Scans from the front end, so the frontmost of several shown modal windows is the one returned.
Window* Application::modalWindow() const {
    for (auto it = front_.rbegin(); it != front_.rend(); ++it)
        if ((*it)->modal()) return *it;
    return nullptr;
}

bool Application::takesInput(const Window& w) const {
    if (ended_ || !w.loaded() || !w.visible()) return false;
    Window* modal = modalWindow();
    return !modal || modal == &w;
}

// Erasing first turns a repeated show into a move. For example, with front_ = [A, M] where M is
// modal, showing B gives [A, B, M], and M stays active. A modal w always goes last.
void Application::bringToFront(Window& w) {
    Window* wasActive = activeWindow();
    std::erase(front_, &w);
    // A window shown under a modal one goes behind it: the modal one keeps the input.
    Window* modal = w.modal() ? nullptr : modalWindow();
    auto at = modal ? std::find(front_.begin(), front_.end(), modal) : front_.end();
    front_.insert(at, &w);
    tellFront(wasActive);
}

void Application::leaveFront(Window& w) {
    Window* wasActive = activeWindow();
    std::erase(front_, &w);
    tellFront(wasActive);
}

// Compares against the active window from before the change, so the view hears nothing when the
// reorder left the same window in front.
void Application::tellFront(Window* wasActive) {
    if (Window* now = activeWindow(); now && now != wasActive)
        notify([&](ViewObserver& o) { o.windowChanged(*now, WindowProp::Front); });
}

platform::Dialogs& Application::dialogs() const {
    if (!dialogs_) throw std::logic_error("no dialogs are set up");
    return *dialogs_;
}

void Application::addObserver(ViewObserver* o) { observers_.push_back(o); }
void Application::removeObserver(ViewObserver* o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

// The inner block ends the nesting before the check. Only the outermost call, with depth_ back to
// 0, flushes, after all nested procedures have returned.
void Application::raise(const std::function<void()>& body) {
    if (ended_) return;
    {
        platform::ValueFor<int> nested(depth_, depth_ + 1);
        body();
    }
    if (depth_ == 0) flushFocus();
}

Control* Application::focusedControl() const {
    Window* w = activeWindow();
    return w ? w->focused() : nullptr;
}

// A control of another window, or one that cannot take the focus, leaves everything as it was. The
// flush runs even when the focus did not change, so events deferred by earlier code moves are
// delivered on the next user move.
void Application::moveFocus(Window& w, Control* to, FocusSource source) {
    if (ended_) return;
    if (to && (&to->window() != &w || !to->focusable())) return;
    if (w.focused() != to) {
        w.setFocusedRaw(to);
        notify([&](ViewObserver& o) { o.focusChanged(w, to); });
    }
    if (source != FocusSource::Code || depth_ == 0) flushFocus();
}

// Brings the focus events of every window up to date: LostFocus of the
// control that last got a GotFocus there, then GotFocus of the focused one.
// Procedures that move the focus again are followed until it settles; a
// bound stops two procedures that keep sending the focus to each other.
void Application::flushFocus() {
    if (flushing_ || ended_) return;
    // A focus procedure that throws must not leave the flag up: no focus
    // procedure would ever run again.
    platform::ValueFor<bool> busy(flushing_, true);
    auto unsettled = [this]() -> Window* {
        for (auto& w : windows_)
            if (w->notifiedFocus_ != w->focused()) return w.get();
        return nullptr;
    };
    // Each pass delivers a single event and then rescans every window, because the procedure may
    // have moved the focus again. Suppose A got the last GotFocus and code moved to B, then C: A
    // gets LostFocus, then C gets GotFocus, and B gets neither.
    for (int guard = 0; guard < 1000 && !ended_; ++guard) {
        Window* w = unsettled();
        if (!w) break;
        if (Control* leaving = w->notifiedFocus_) {
            w->notifiedFocus_ = nullptr;
            leaving->raiseLostFocus();
            continue;
        }
        // This point is reached only when `notifiedFocus_` is null, so `focused()` differs from it
        // and is not null.
        w->notifiedFocus_ = w->focused();
        w->notifiedFocus_->raiseGotFocus();
    }
}

// The window comes forward before the focus moves, so the view hears Front before focusChanged.
void Application::userFocus(Control& c, FocusSource source) {
    if (!takesInput(c.window()) || !c.focusable()) return;
    if (activeWindow() != &c.window()) bringToFront(c.window());
    moveFocus(c.window(), &c, source);
}

void Application::userActivate(Window& w) {
    if (takesInput(w) && activeWindow() != &w) bringToFront(w);
}

void Application::userMouseDown(Control& c, int button, int shift, int x, int y) {
    if (!takesInput(c.window()) || !c.effectivelyVisible()) return;
    c.raiseMouseDown(button, shift, x, y);
}

void Application::userMouseUp(Control& c, int button, int shift, int x, int y, bool thenClick) {
    if (!takesInput(c.window()) || !c.effectivelyVisible()) return;
    c.raiseMouseUp(button, shift, x, y);
    // Click follows only for the left button, and only when the control is enabled.
    if (thenClick && button == mouse::Left && c.effectivelyEnabled()) c.raiseClick();
}

void Application::userClick(Control& c) {
    if (!takesInput(c.window()) || !c.effectivelyVisible() || !c.effectivelyEnabled()) return;
    if (c.canTakeFocus()) userFocus(c, FocusSource::Mouse);
    c.raiseMouseDown(mouse::Left, 0, 0, 0);
    c.clickEffect();
}

// The index is set before MouseDown, so a MouseDown procedure already reads the item pressed.
void Application::userPickItem(ListBox& list, int item) {
    if (!takesInput(list.window()) || !list.effectivelyVisible() || !list.effectivelyEnabled()) return;
    userFocus(list, FocusSource::Mouse);
    list.setListIndex(item);
    list.raiseMouseDown(mouse::Left, 0, 0, 0);
    list.raiseMouseUp(mouse::Left, 0, 0, 0);
}

void Application::userDblClick(Control& c) {
    if (ended_ || !c.effectivelyVisible() || !c.effectivelyEnabled()) return;
    if (c.canTakeFocus()) userFocus(c, FocusSource::Mouse);
    c.raiseDblClick();
    c.dblClickEffect();
}

// Lowercase letters map to their capitals, for example 'a' (97) to 'A' (65). Every other byte is
// its own code.
static int keyCodeOf(unsigned char ch) {
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
    return ch;
}

// Each character gets KeyDown, KeyPress with its effect, then KeyUp. The loop stops once the
// program has ended or nothing has the focus, because a procedure may do either.
void Application::userType(const std::string& text) {
    for (unsigned char ch : text) {
        if (ended_) return;
        Control* target = focusedControl();
        if (!target) return;
        int code = keyCodeOf(ch);
        target->raiseKeyDown(code, 0);
        int ascii = ch;
        // The character's effect belongs to its key: focus events that the
        // KeyPress procedure caused run once it has taken place.
        raise([&] {
            target->raiseKeyPress(ascii);
            // A KeyPress that leaves ascii at 0 gets no edit.
            if (ascii != 0 && target->effectivelyEnabled()) target->editEffect(keyCodeOf(ch), ascii);
        });
        // `code` is set again, so KeyUp sees the key's own code and not whatever the KeyDown call
        // left in it.
        code = keyCodeOf(ch);
        target->raiseKeyUp(code, 0);
    }
}

void Application::userPaste(const std::string& text) {
    Control* target = focusedControl();
    if (ended_ || !target) return;
    constexpr int kCtrlV = 22;
    int code = 'V';
    target->raiseKeyDown(code, shift::Ctrl);
    int ascii = kCtrlV;
    target->raiseKeyPress(ascii);
    // The paste happens only if KeyPress left ascii at 22 and the control is still enabled.
    if (ascii == kCtrlV && target->effectivelyEnabled()) target->pasteEffect(text);
    code = 'V';
    target->raiseKeyUp(code, shift::Ctrl);
}

// An access key is Alt with a letter or a digit; key codes of letters are
// the capitals. F1 to F12 (112 to 123) share their codes with "p" to "{".
static bool isAccessKeyCode(int keyCode) {
    // Only capitals and digits count, so the F-key codes 112 to 123 never reach userAccessKey.
    return (keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9');
}

// Alt with a letter or digit raises no KeyDown. It goes to the access key alone.
void Application::userKey(int keyCode, int shift) {
    if (ended_) return;
    if ((shift & shift::Alt) && isAccessKeyCode(keyCode)) {
        userAccessKey(static_cast<char>(keyCode));
        return;
    }
    Control* target = focusedControl();
    if (keyCode == key::Space && (shift & (shift::Ctrl | shift::Alt)) == 0) {
        // A blank is a character: KeyPress 32, and typed into a text box.
        userType(" ");
        keyEffect(target, keyCode, shift);
        return;
    }
    int code = keyCode;
    if (target) {
        target->raiseKeyDown(code, shift);
        int ascii = 0;
        raise([&] {
            // Only Enter, Escape and Backspace have a character; every other key keeps ascii at 0
            // and raises no KeyPress.
            if (keyCode == key::Enter || keyCode == key::Escape || keyCode == key::Back) {
                ascii = keyCode;
                target->raiseKeyPress(ascii);
            }
            // Of the keys with a character only Backspace edits; Delete has none.
            if (target->effectivelyEnabled() && ((keyCode == key::Back && ascii == key::Back) || keyCode == key::Delete))
                target->editEffect(keyCode, ascii);
        });
        code = keyCode;
        target->raiseKeyUp(code, shift);
    }
    // Other keys with Alt belong to the system: they have no effect here.
    if (!(shift & shift::Alt)) keyEffect(target, keyCode, shift);
}

// The key's own effect: the focused control's first, else the window's.
void Application::keyEffect(Control* target, int keyCode, int shift) {
    if (ended_) return;
    // The control's `keyEffect` returning true means it used the key, and the window's handling is
    // skipped.
    if (target && target->keyEffect(keyCode, shift)) return;
    Window* w = target ? &target->window() : activeWindow();
    switch (keyCode) {
    case key::Tab:
        if (w) {
            // A true second argument, from Shift, asks for the previous tab stop.
            if (Control* next = w->nextInTabOrder(target, (shift & shift::Shift) != 0))
                userFocus(*next, FocusSource::Keyboard);
        }
        break;
    case key::Escape:
        if (w)
            for (auto& c : w->controls())
                if (c->cancelButton() && c->effectivelyVisible() && c->effectivelyEnabled()) {
                    c->raiseClick();
                    // This break leaves only the loop, so only the first matching cancel button in
                    // the window's control order is clicked.
                    break;
                }
        break;
    case key::F1:
        if (helpKey_) helpKey_(helpTopicForF1());
        break;
    default: break;
    }
}

std::vector<Control*> Application::accessKeyControls(Window& w, char letter) const {
    std::vector<Control*> hits;
    for (auto& c : w.controls())
        if (c->takesAccessKey() && c->accessKey() == letter && c->effectivelyVisible() && c->effectivelyEnabled())
            hits.push_back(c.get());
    // The stable sort keeps the window's control order among controls with equal tabIndex.
    std::stable_sort(hits.begin(), hits.end(), [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    return hits;
}

AccessKeyAnswer Application::userAccessKey(char letter) {
    if (ended_ || !activeWindow()) return {};
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    Window& w = *activeWindow();
    std::vector<Control*> hits = accessKeyControls(w, letter);
    if (!hits.empty()) {
        // Several controls with one key: each press moves on to the next.
        Control* hit = hits.front();
        if (hits.size() > 1) {
            auto it = std::find(hits.begin(), hits.end(), w.focused());
            // Presses cycle through the matches. With hits [X, Y, Z], focus on Y picks Z; focus on
            // Z, or on none of them, picks X.
            if (it != hits.end() && ++it != hits.end()) hit = *it;
        }
        hit->accessKeyEffect(hits.size() == 1);
        return {AccessKeyAnswer::Control};
    }
    // The menu bar is searched only when no control has the key. A title with children is handed
    // back for the view to open, not run.
    for (auto& m : w.menuBar())
        if (m->accessKey() == letter && m->available()) {
            if (!m->children().empty()) return {AccessKeyAnswer::MenuTitle, m.get()};
            userMenu(*m);
            return {AccessKeyAnswer::Menu, m.get()};
        }
    return {};
}

void Application::userMenu(MenuItem& m) {
    if (!takesInput(m.window())) return;
    m.raiseClick();
}

void Application::userClose(Window& w) {
    if (!takesInput(w)) return;
    // A false result means Unload cancelled the close, and nothing more happens.
    if (!w.unload()) return;
    bool anyLoaded = std::any_of(windows_.begin(), windows_.end(), [](auto& x) { return x->loaded(); });
    if (!anyLoaded) end();
}

void Application::userMouseMove(Control& c, int x, int y) {
    if (!takesInput(c.window()) || !c.effectivelyVisible()) return;
    c.raiseMouseMove(0, 0, x, y);
}

void Application::userMouseMoveWindow(Window& w, int x, int y) {
    if (!takesInput(w)) return;
    w.raiseMouseMove(0, 0, x, y);
}

int Application::helpTopicForF1() const {
    Control* c = focusedControl();
    // The control's own help ID wins when it is not zero. Otherwise its window's ID is used, then
    // the active window's, then 0.
    if (c && c->helpContextId() != 0) return c->helpContextId();
    if (c) return c->window().helpContextId();
    return activeWindow() ? activeWindow()->helpContextId() : 0;
}

void Application::end() {
    if (ended_) return;
    // `ended_` is set before the hooks run, so a hook that calls `end` again returns at once.
    ended_ = true;
    for (auto& hook : endHooks_) hook();
    notify([](ViewObserver& o) { o.programEnded(); });
}

} // namespace forms
