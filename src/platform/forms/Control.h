#pragma once
// A control of a window. Every property has one setter shape: return if
// nothing changed, store, tell the view. Events are raised through the
// raise* methods, which the run time (Application) calls; they check
// Enabled where the run time would and run the procedure under the run
// time's event guard, so deferred focus events run when it returns.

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

    // The access key: the letter after a single "&" of the caption, upper-cased; 0 for none.
    char accessKey() const;
    // Whether the kind ever takes the focus (labels, images, toolbars do not).
    bool canTakeFocus() const;
    // Can take it now: a focusable kind, visible and enabled up to the window.
    bool focusable() const;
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

    // Property table by name ("Text", "Caption", "Visible", "Enabled",
    // "BackColor", "ForeColor", "FontName", "FontSize", "FontBold",
    // "FontUnderline", "Alignment", "Left", "Top", "Width", "Height",
    // "TabIndex", "TabStop", "HelpContextID", and per kind "ListIndex",
    // "ListCount", "Value"), values as text ("True"/"False" for flags).
    virtual std::optional<std::string> property(std::string_view name) const;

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
    ControlEvents events_;
};

} // namespace forms
