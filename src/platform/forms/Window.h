#pragma once
// A window: its controls and menu tree built from a WindowDef, its own
// properties, its load/unload life and the one control with the focus.

#include "platform/forms/Control.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/WindowDef.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

struct WindowEvents {
    std::function<void()> load;
    // Unload: set cancel to non-zero to keep the window.
    std::function<void(int& cancel)> unload;
    std::function<void(int button, int shift, int x, int y)> mouseMove;
};

class Window {
public:
    Window(Application& app, const WindowDef& def);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Application& app() const { return app_; }
    const std::string& name() const { return name_; }
    const WindowDef& def() const { return def_; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string&);
    // Words a view shows after the caption in the window's title bar, which
    // the program's own caption does not hold (" (read-only)").
    const std::string& titleNote() const { return titleNote_; }
    void setTitleNote(const std::string&);
    Color backColor() const { return backColor_; }
    void setBackColor(Color);
    int helpContextId() const { return helpId_; }
    void setHelpContextId(int);
    int width() const { return def_.width; }
    int height() const { return def_.height; }
    const Font& font() const { return def_.font; }

    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    bool modal() const { return modal_; }

    // Load, show, hide and unload keep the window rules written in
    // Application.h: Load runs the Load procedure once per load; show and
    // setting Visible load first; show brings the window to the front.
    void load();
    // Shows the window (modal: it takes all user input until it goes) and
    // returns at once.
    void show(bool modal = false);
    // Shows the window modal and returns once it is hidden or unloaded, by
    // the application's nested input loop; with none set, at once.
    void showModalAndWait();
    void hide();
    void setVisible(bool v) { v ? show(modal_) : hide(); }
    // Runs Unload (which may cancel); returns whether the window unloaded.
    bool unload();

    // Controls, by name (and element index for control arrays). The typed
    // finders throw when the control is not of (or derived from) that kind.
    Control* find(std::string_view name, int index = -1) const;
    Control& control(std::string_view name, int index = -1) const; // throws when missing
    TextBox& textBox(std::string_view name, int index = -1) const;
    ListBox& listBox(std::string_view name, int index = -1) const;
    OptionButton& option(std::string_view name, int index = -1) const;
    CheckBox& checkBox(std::string_view name, int index = -1) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    // Every element of a control array (or the plain control), by index.
    std::vector<Control*> array(std::string_view name) const;
    // Event procedures shared by every element of name.
    void on(std::string_view name, const std::function<void(ControlEvents&)>& wire);

    MenuItem* findMenu(std::string_view name) const;
    MenuItem& menu(std::string_view name) const; // throws when missing
    const std::vector<std::unique_ptr<MenuItem>>& menuBar() const { return menuBar_; }

    WindowEvents& events() { return events_; }

    // Focus. focused() is where the focus is now; code moves take effect at
    // once and raise their events later (see Application).
    Control* focused() const { return focused_; }
    // Tab order: focusable controls with TabStop, by TabIndex.
    std::vector<Control*> tabOrder() const;
    // The next (or previous) tab stop after `from`, wrapping; nullptr if none.
    Control* nextInTabOrder(const Control* from, bool backward = false) const;
    // After a control or a container was hidden or disabled: a focused
    // control that can no longer take the focus passes it on, from code, to
    // the next tab stop (nowhere when there is none).
    void settleFocus();

    void raiseMouseMove(int button, int shift, int x, int y);

private:
    friend class Application;
    friend class Control;
    void setFocusedRaw(Control* c);
    void build();
    void resetToDesign();

    Application& app_;
    const WindowDef& def_;
    std::string name_;
    std::string caption_;
    std::string titleNote_;
    Color backColor_ = -1;
    int helpId_ = 0;
    bool loaded_ = false, visible_ = false, modal_ = false;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<MenuItem>> menuBar_;
    Control* focused_ = nullptr;
    Control* notifiedFocus_ = nullptr; // the control that last got GotFocus here
    WindowEvents events_;
};

} // namespace forms
