#pragma once
// The forms run time: the windows of the program, the event guard that
// defers focus events, user input as a person gives it, and the end of the
// program.
//
// Rules kept here (tested in tests/unit/forms_*):
//
// Focus inside a window
// - Every event procedure runs inside raise(). When the outermost one
//   returns, pending focus events run: in each window, while the control
//   that last got a GotFocus there is not the window's focused control, its
//   LostFocus runs, then GotFocus of the focused control. Several code moves
//   inside one procedure therefore end in one LostFocus (of the control that
//   had the focus) and one GotFocus (of the control that has it at the end).
// - A user move (Tab, click) raises them at once, through the same loop.
// - A typed character's KeyPress and its effect (into a text box, the
//   search of a list) are one step: focus events that the KeyPress
//   procedure caused run after the effect. So a list whose KeyPress hides
//   it still selects by the character before its LostFocus runs.
// - Hiding or disabling the focused control, or a container it lies in at
//   any depth, moves the focus, from code, to the next focusable control in
//   tab order (Window::settleFocus).
// - Menu clicks and modal boxes move no focus.
// - A mouse press on a list item selects it first (Click), then raises
//   MouseDown: a MouseDown procedure reads the item pressed.
//
// Windows: activation and focus between them
// - Every window keeps its own focused control, and its own focus events:
//   a window coming to the front or going behind raises no LostFocus or
//   GotFocus. The focused control of the program (focusedControl(), where
//   keys and typing go) is the focused control of the active window.
// - The active window is the front one of the shown windows. Showing a
//   window (show(), or Visible set to True) brings it to the front and makes
//   it active, also when it was shown already; a window shown with no
//   focused control gives the focus to its first tab stop. A person brings
//   a window forward by clicking or typing in it (userActivate, userFocus).
// - A focus move from code to a control of a window that is not active
//   moves that window's focus (with its events, as above) and does not
//   bring the window forward.
// - The view hears WindowProp::Front whenever another window becomes active.
// - Showing a window that is not loaded loads it first; its Load runs to its
//   end (and may show other windows) before the window becomes visible and
//   comes to the front, so it ends in front of whatever its Load showed.
//   Hiding a window that is not loaded (Visible set to False) loads it too
//   and leaves it loaded and hidden. Load runs once per load.
// - Hiding a window takes it out of the front order: the window that was
//   active before it becomes active again. The hidden window keeps its
//   focused control, with no focus event, for when it is shown again.
// - Unloading a window (from code, or the person closing it) runs its
//   Unload, which may cancel; if it goes, it leaves the front order like a
//   hidden window and forgets its focus without running LostFocus: nothing
//   of it runs once it is gone. Loaded again, it starts as designed. This
//   holds when a procedure of the window itself unloads or hides it.
// - Closing the last loaded window ends the program.
// - A modal window (show(true)) takes all user input until it is hidden or
//   unloaded: every user* method refuses input to any other window (clicks,
//   keys, typing, menus, closing, activation). A window shown while a modal
//   window is up goes behind it; the modal window stays active. The show
//   returns at once; where the caller must wait for the window to go,
//   Window::showModalAndWait runs the nested input loop that the view or
//   the scenario runner supplies (ModalLoop).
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

// The nested input loop of a modal window shown by a caller that must wait
// for it to go (Window::showModalAndWait). The Qt view runs Qt's events; the
// scenario runner runs the scenario's next commands.
class ModalLoop {
public:
    virtual ~ModalLoop() = default;
    // Takes the person's input until w is hidden or unloaded or the program ends.
    virtual void run(Window& w) = 0;
};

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
    // The window that takes keyboard input: the front one of the shown windows.
    Window* activeWindow() const { return front_.empty() ? nullptr : front_.back(); }
    // The modal window that takes all user input now, if any.
    Window* modalWindow() const;
    // Whether the person can give input to w now: it is shown and no modal
    // window other than w is up.
    bool takesInput(const Window& w) const;

    // The nested input loop a blocking modal show runs (nullptr: none).
    void setModalLoop(ModalLoop* loop) { modalLoop_ = loop; }
    ModalLoop* modalLoop() const { return modalLoop_; }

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
    // The focused control of the active window.
    Control* focusedControl() const;

    // User input.
    void userClick(Control& c);
    void userMouseDown(Control& c, int button = mouse::Left, int shift = 0, int x = 0, int y = 0);
    // The release of a press that began on c: MouseUp, and for the left
    // button then Click (none after a double click: thenClick false).
    void userMouseUp(Control& c, int button, int shift, int x, int y, bool thenClick = true);
    void userPickItem(ListBox& list, int item);
    // A double click: the first press's focus move, then DblClick.
    void userDblClick(Control& c);
    void userFocus(Control& c, FocusSource source);
    void userType(const std::string& text);   // into the focused control
    void userKey(int keyCode, int shift = 0); // KeyDown, KeyPress, KeyUp, then the key's effect
    // Ctrl+V: KeyDown V, KeyPress 22 (a procedure may cancel it), then the
    // text pasted into a focused text box (TextBox::paste), KeyUp V.
    void userPaste(const std::string& text);
    AccessKeyAnswer userAccessKey(char letter); // Alt+letter
    void userMenu(MenuItem& m);
    void userClose(Window& w);
    void userActivate(Window& w); // the person brings w to the front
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
    friend class Window;
    // The window was shown: it comes to the front (behind a modal window).
    void bringToFront(Window& w);
    // The window was hidden or unloaded: it leaves the front order.
    void leaveFront(Window& w);
    // Tells the view when the active window is another than wasActive.
    void tellFront(Window* wasActive);
    void flushFocus();
    void keyEffect(Control* target, int keyCode, int shift);
    // The visible, enabled controls of w whose access key is letter, in tab order.
    std::vector<Control*> accessKeyControls(Window& w, char letter) const;

    std::string title_;
    std::vector<std::unique_ptr<Window>> windows_;
    std::vector<Window*> front_; // the shown windows, the front one last
    ModalLoop* modalLoop_ = nullptr;
    platform::Dialogs* dialogs_ = nullptr;
    std::vector<ViewObserver*> observers_;
    int depth_ = 0;
    bool flushing_ = false;
    std::function<void(int)> helpKey_;
    std::vector<std::function<void()>> endHooks_;
    bool ended_ = false;
};

} // namespace forms
