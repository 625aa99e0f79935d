#pragma once
// A control of a window. Every property has one setter shape: return if
// nothing changed, store, tell the view. Events are raised through the
// raise* methods, which the run time (Application) calls; they check
// Enabled where the run time would and run the procedure under the run
// time's event guard, so deferred focus events run when it returns.
//
// What a kind of control does with user input lives in the control: each
// kind is a class of its own file pair (TextBox, Label, CommandButton, ...)
// that overrides the virtual methods of "What the kind does" below, and the
// run time calls them without asking the kind. A new kind adds its class,
// one row in makeControl (ControlKinds.cpp), its Qt adapter
// (src/qtview/adapters) and its rows in the window tables.
//
// Own and effective state: visible() and enabled() are the control's own
// properties; effectivelyVisible() and effectivelyEnabled() also ask every
// container up to the window, however deep they nest. The focus, input and
// events follow the effective state: hiding or disabling a container moves
// the focus out of it like hiding the control itself.

#include "platform/forms/Forward.h"
#include "platform/forms/Types.h"

#include <functional>
#include <optional>
#include <string>

namespace forms {

// The event procedures of one control. A control array shares one set; each
// procedure gets the element's index (-1 for a plain control).
struct ControlEvents {
    std::function<void(int index)> click, dblClick, change, gotFocus, lostFocus;
    std::function<void(int index, int& keyAscii)> keyPress;
    std::function<void(int index, int& keyCode, int shift)> keyDown, keyUp;
    std::function<void(int index, int button, int shift, int x, int y)> mouseDown, mouseUp, mouseMove;
};

class Control {
public:
    Control(Window& window, const ControlDef& def);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Window& window() const { return window_; }
    Application& app() const;
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    std::string displayName() const; // "Text1(5)" or "txtTitle"
    ControlKind kind() const { return kind_; }
    Control* container() const { return container_; }
    void setContainer(Control* c) { container_ = c; }

    // Text of a text box or list box, Caption of the rest.
    const std::string& text() const { return text_; }
    virtual void setText(const std::string& text);
    const std::string& caption() const { return text_; }
    void setCaption(const std::string& c) { setText(c); }

    bool visible() const { return visible_; }
    void setVisible(bool);
    bool enabled() const { return enabled_; }
    void setEnabled(bool);
    // Visible (enabled) here and in every container up to the window.
    bool effectivelyVisible() const;
    bool effectivelyEnabled() const;

    Color backColor() const { return backColor_; }
    void setBackColor(Color);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color);
    const Font& font() const { return font_; }
    void setFont(const Font&);
    void setFontBold(bool b) { Font f = font_; f.bold = b; setFont(f); }
    void setFontSize(double s) { Font f = font_; f.size = s; setFont(f); }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void move(int left, int top, int width, int height);

    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int);
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool b) { tabStop_ = b; }
    int helpContextId() const { return helpId_; }
    void setHelpContextId(int);
    bool cancelButton() const { return cancel_; }
    // A label that draws no background: what lies beneath shows through.
    bool transparent() const { return transparent_; }

    // The access key: the letter after a single "&" of the caption, upper-cased; 0 for none.
    char accessKey() const;
    // Can take the focus now: a kind that takes it, visible and enabled up to the window.
    bool focusable() const;
    // Whether c is this control or lies in it (through containers of any depth).
    bool contains(const Control& c) const;

    // ---- What the kind does (override in the kind's class) ----
    // Whether the kind ever takes the focus (labels, images, toolbars do not).
    virtual bool canTakeFocus() const { return false; }
    // Whether Alt and the caption's "&" letter reach the control. Kinds that
    // show a text of their own (text boxes, lists) have no caption: false.
    virtual bool takesAccessKey() const { return true; }
    // Alt+letter chose the control; `only` is false when other controls share
    // the letter (each press then moves on to the next and chooses nothing).
    // By default the focus moves here.
    virtual void accessKeyEffect(bool only);
    // A mouse click, after the focus moved here (if the kind takes it) and
    // MouseDown ran. By default MouseUp, then Click.
    virtual void clickEffect();
    // A double click, after its DblClick ran: nothing by default (a folder
    // list opens the folder).
    virtual void dblClickEffect() {}
    // A key's effect on the content, after KeyDown (and KeyPress) and before
    // KeyUp: `ascii` is the character KeyPress let through, 0 for a key with
    // none (Delete). Typing into a text box goes here. Nothing by default.
    virtual void editEffect(int keyCode, int ascii);
    // The key's own effect on the focused control after KeyUp (moving the
    // insertion point or the selection, pressing a button). Returns false to
    // leave the key to the window (Tab, Escape, F1): the default.
    virtual bool keyEffect(int keyCode, int shift);
    // Ctrl+V with `text` on the clipboard, after KeyPress let it through.
    // Nothing by default.
    virtual void pasteEffect(const std::string& text);
    bool hasFocus() const;
    // Moves the focus here from code (SetFocus).
    void setFocus();

    ControlEvents& events() { return events_; }

    // Raised by the run time.
    void raiseClick();
    void raiseDblClick();
    void raiseChange();
    void raiseGotFocus();
    void raiseLostFocus();
    void raiseKeyPress(int& keyAscii);
    void raiseKeyDown(int& keyCode, int shift);
    void raiseKeyUp(int& keyCode, int shift);
    void raiseMouseDown(int button, int shift, int x, int y);
    void raiseMouseUp(int button, int shift, int x, int y);
    void raiseMouseMove(int button, int shift, int x, int y);

    // The property table by name, values as text ("True"/"False" for flags,
    // colours and numbers as plain digits); nullopt when the kind has no such
    // property. It is what the scenario driver's expect commands read.
    // Every kind: "Visible", "Enabled" (own values), "BackColor",
    // "ForeColor", "FontName", "FontSize", "FontBold", "FontUnderline",
    // "Alignment", "Left", "Top", "Width", "Height", "TabIndex", "TabStop",
    // "HelpContextID"; "Caption" for kinds with a caption, "Text" for kinds
    // with a text (textHolder()); per kind "ListIndex", "ListCount",
    // "Sorted", "Value", "MultiLine", ... A kind adds its own by overriding
    // and falling back to its base.
    virtual std::optional<std::string> property(std::string_view name) const;
    // Whether the control shows a text of its own (Text) rather than a
    // caption (Caption): text boxes and lists.
    virtual bool textHolder() const { return false; }

    // Back to the designed state (a window loaded again).
    virtual void reset(const ControlDef& def);

protected:
    friend class TextBox;
    void changed(Prop p);
    void run(const std::function<void()>& body);

private:
    Window& window_;
    std::string name_;
    int index_ = -1;
    ControlKind kind_;
    Control* container_ = nullptr;
    std::string text_;
    bool visible_ = true, enabled_ = true;
    Color backColor_ = -1, foreColor_ = -1;
    Font font_;
    Alignment alignment_ = Alignment::Left;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int tabIndex_ = -1;
    bool tabStop_ = true;
    int helpId_ = 0;
    bool cancel_ = false;
    bool transparent_ = false;
    ControlEvents events_;
};

} // namespace forms
