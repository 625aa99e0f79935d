#pragma once
// The forms run time: the windows of the program, the event guard that
// defers focus events, user input as a person gives it, and the end of the
// program.
//
// Rules kept here (tested in tests/unit/forms_*):
// - Every event procedure runs inside raise(). When the outermost one
//   returns, pending focus events run: while the control that last got a
//   GotFocus is not the focused one, its LostFocus runs, then GotFocus of
//   the focused control. Several code moves inside one procedure therefore
//   end in one LostFocus (of the control that had the focus) and one
//   GotFocus (of the control that has it at the end).
// - A user move (Tab, click) raises them at once, through the same loop.
// - Hiding or disabling the focused control moves the focus, from code, to
//   the next focusable control in tab order.
// - Menu clicks and modal boxes move no focus.
// - A mouse press on a list item selects it first (Click), then raises
//   MouseDown: a MouseDown procedure reads the item pressed.
// - Input from the view or the scripted driver goes through the user*
//   methods only, so both meet the same rules.

#include "platform/forms/Forward.h"
#include "platform/forms/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Dialogs;
}

namespace forms {

// What answered an access key (Alt+letter).
struct AccessKeyAnswer {
    enum Kind { Nothing, Control, Menu, MenuTitle };
    Kind kind = Nothing;
    // Menu: the command chosen. MenuTitle: a menu-bar title with a menu; the
    // model has nothing to run and the view opens the menu.
    MenuItem* menu = nullptr;
};

class Application {
public:
    explicit Application(std::string title);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application's title: untitled message boxes show it.
    const std::string& title() const { return title_; }

    // Windows. The application owns them; definitions must outlive it.
    Window& addWindow(const WindowDef& def);
    Window* findWindow(std::string_view name) const;
    Window& window(std::string_view name) const; // throws when missing
    const std::vector<std::unique_ptr<Window>>& windows() const { return windows_; }
    // The window that takes keyboard input: the last shown visible one.
    Window* activeWindow() const { return active_; }
    void activate(Window& w);

    // Dialogs (message box, input box, colour and printer dialogs, beep).
    platform::Dialogs& dialogs() const;
    void setDialogs(platform::Dialogs* d) { dialogs_ = d; }

    // View observers.
    void addObserver(ViewObserver* o);
    void removeObserver(ViewObserver* o);
    template <class F> void notify(F&& f) {
        for (auto* o : observers_) f(*o);
    }

    // Runs one event procedure under the guard; pending focus events run
    // when the outermost procedure returns.
    void raise(const std::function<void()>& body);
    bool inEvent() const { return depth_ > 0; }
    // Moves the focus of window w to `to` (nullptr: nowhere). A code move
    // raises its focus events when the outermost procedure returns; a user
    // move raises them at once. A control that cannot take the focus now is
    // not moved to.
    void moveFocus(Window& w, Control* to, FocusSource source);
    // The control with the focus in the window that last took a focus move.
    Control* focusedControl() const;

    // User input.
    void userClick(Control& c);
    void userMouseDown(Control& c, int button = mouse::Left, int shift = 0, int x = 0, int y = 0);
    void userPickItem(ListBox& list, int item);
    // A double click: the first press's focus move, then DblClick.
    void userDblClick(Control& c);
    void userFocus(Control& c, FocusSource source);
    void userType(const std::string& text);   // into the focused control
    void userKey(int keyCode, int shift = 0); // KeyDown, KeyPress, KeyUp, then the key's effect
    AccessKeyAnswer userAccessKey(char letter); // Alt+letter
    void userMenu(MenuItem& m);
    void userClose(Window& w);
    void userMouseMove(Control& c, int x = 0, int y = 0);
    void userMouseMoveWindow(Window& w, int x = 0, int y = 0);

    // F1: the help topic of the focused control, else of its window.
    int helpTopicForF1() const;
    std::function<void(int topic)>& onHelpKey() { return helpKey_; }

    // Ending the program: runs the end hooks (closing files), no Unload.
    void end();
    bool ended() const { return ended_; }
    void addEndHook(std::function<void()> hook) { endHooks_.push_back(std::move(hook)); }

private:
    void flushFocus();
    void keyEffect(Control* target, int keyCode, int shift);
    // The visible, enabled controls of w whose access key is letter, in tab order.
    std::vector<Control*> accessKeyControls(Window& w, char letter) const;

    std::string title_;
    std::vector<std::unique_ptr<Window>> windows_;
    Window* active_ = nullptr;
    platform::Dialogs* dialogs_ = nullptr;
    std::vector<ViewObserver*> observers_;
    int depth_ = 0;
    bool flushing_ = false;
    Control* notifiedFocus_ = nullptr; // the control that last got GotFocus
    Window* focusWindow_ = nullptr;    // the window of the last focus move
    std::function<void(int)> helpKey_;
    std::vector<std::function<void()>> endHooks_;
    bool ended_ = false;
};

} // namespace forms
