/*
 * Implements the base control: designed state from a ControlDef, setters that notify observers
 * only on a real change, effective state read up the container chain, and the raise* wrappers that
 * run event procedures through the application. Setters for Visible and Enabled also ask the
 * window to settle the focus. property() answers the shared names, and kinds answer theirs before
 * falling back here.
 */
#include "platform/forms/Control.h"

#include "platform/forms/Application.h"
#include "platform/forms/ViewObserver.h"
#include "platform/forms/Window.h"
#include "platform/forms/WindowDef.h"

#include <cctype>
#include <cstdio>

namespace forms {

Control::Control(Window& window, const ControlDef& def)
    : window_(window), name_(def.name), index_(def.index), kind_(def.kind) {
    // reset does not touch name, index or kind, so those are set only here and survive a reload.
    Control::reset(def);
}

void Control::reset(const ControlDef& def) {
    text_ = std::string(def.text);
    visible_ = def.visible;
    enabled_ = def.enabled;
    backColor_ = def.backColor;
    foreColor_ = def.foreColor;
    // A definition with an empty font name takes the window's font.
    font_ = def.font.name.empty() ? window_.font() : def.font;
    alignment_ = def.alignment;
    left_ = def.left;
    top_ = def.top;
    width_ = def.width;
    height_ = def.height;
    tabIndex_ = def.tabIndex;
    tabStop_ = def.tabStop;
    helpId_ = def.helpId;
    cancel_ = def.cancelButton;
    transparent_ = def.transparent;
}

Application& Control::app() const { return window_.app(); }

std::string Control::displayName() const {
    // A plain control has index -1 and shows its name alone; element 5 of array Text1 shows
    // "Text1(5)".
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

// Each observer the application holds learns which control changed and which property.
void Control::changed(Prop p) {
    app().notify([&](ViewObserver& o) { o.controlChanged(*this, p); });
}

void Control::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    changed(Prop::Text);
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed(Prop::Visible);
    // Hiding can leave the focus on a control that may no longer take it, so the window re-checks
    // the focus after the view is told.
    window_.settleFocus();
}

void Control::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    changed(Prop::Enabled);
    window_.settleFocus();
}

bool Control::contains(const Control& c) const {
    // Walks from c up through its containers, so this returns true both for c itself and for any
    // container above it.
    for (const Control* up = &c; up; up = up->container_)
        if (up == this) return true;
    return false;
}

bool Control::effectivelyVisible() const {
    // One hidden link anywhere up the chain hides the control; the same walk decides enabled
    // below.
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

bool Control::effectivelyEnabled() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    return true;
}

void Control::setBackColor(Color c) {
    if (c == backColor_) return;
    backColor_ = c;
    changed(Prop::BackColor);
}

void Control::setForeColor(Color c) {
    if (c == foreColor_) return;
    foreColor_ = c;
    changed(Prop::ForeColor);
}

void Control::setFont(const Font& f) {
    if (f == font_) return;
    font_ = f;
    changed(Prop::Font);
}

void Control::setAlignment(Alignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    changed(Prop::Alignment);
}

void Control::move(int left, int top, int width, int height) {
    // Any of the four values changing sends a single Geometry notice.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(Prop::Geometry);
}

void Control::setTabIndex(int t) {
    if (t == tabIndex_) return;
    tabIndex_ = t;
    changed(Prop::TabIndex);
}

void Control::setHelpContextId(int id) {
    if (id == helpId_) return;
    helpId_ = id;
    changed(Prop::HelpId);
}

// "&&" stands for a literal ampersand and is skipped whole. A final "&" with nothing after it is
// never examined. For "Save && &Exit" the pair is skipped and 'E' is returned; "&&x" gives 0.
char accessKeyOf(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        // The cast to unsigned char keeps toupper defined for bytes above 127.
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

char Control::accessKey() const { return accessKeyOf(text_); }

void Control::accessKeyEffect(bool) { app().userFocus(*this, FocusSource::Keyboard); }

// A click stands for a left-button release at 0,0 with no shift, so MouseUp runs before Click.
void Control::clickEffect() {
    raiseMouseUp(mouse::Left, 0, 0, 0);
    raiseClick();
}

void Control::editEffect(int, int) {}

bool Control::keyEffect(int, int) { return false; }

void Control::pasteEffect(const std::string&) {}

// The kind must take focus, and the control must be visible and enabled up to the window.
bool Control::focusable() const { return canTakeFocus() && effectivelyVisible() && effectivelyEnabled(); }

bool Control::hasFocus() const { return window_.focused() == this; }

// Focus set from code goes through the application with source Code, unlike the Keyboard source of
// access keys.
void Control::setFocus() { app().moveFocus(window_, this, FocusSource::Code); }

void Control::run(const std::function<void()>& body) { app().raise(body); }

void Control::raiseClick() {
    // Click, DblClick, the key events and the mouse events are dropped when the control or a
    // container is disabled. Change, GotFocus and LostFocus are raised whatever the enabled state.
    if (!events_.click || !effectivelyEnabled()) return;
    run([&] { events_.click(index_); });
}
void Control::raiseDblClick() {
    if (!events_.dblClick || !effectivelyEnabled()) return;
    run([&] { events_.dblClick(index_); });
}
void Control::raiseChange() {
    if (!events_.change) return;
    run([&] { events_.change(index_); });
}
void Control::raiseGotFocus() {
    if (!events_.gotFocus) return;
    run([&] { events_.gotFocus(index_); });
}
void Control::raiseLostFocus() {
    if (!events_.lostFocus) return;
    run([&] { events_.lostFocus(index_); });
}
// keyAscii goes to the procedure by reference, so a value it writes is what the caller sees
// afterwards.
void Control::raiseKeyPress(int& keyAscii) {
    if (!events_.keyPress || !effectivelyEnabled()) return;
    run([&] { events_.keyPress(index_, keyAscii); });
}
void Control::raiseKeyDown(int& keyCode, int shift) {
    if (!events_.keyDown || !effectivelyEnabled()) return;
    run([&] { events_.keyDown(index_, keyCode, shift); });
}
void Control::raiseKeyUp(int& keyCode, int shift) {
    if (!events_.keyUp || !effectivelyEnabled()) return;
    run([&] { events_.keyUp(index_, keyCode, shift); });
}
void Control::raiseMouseDown(int button, int shift, int x, int y) {
    if (!events_.mouseDown || !effectivelyEnabled()) return;
    run([&] { events_.mouseDown(index_, button, shift, x, y); });
}
void Control::raiseMouseUp(int button, int shift, int x, int y) {
    if (!events_.mouseUp || !effectivelyEnabled()) return;
    run([&] { events_.mouseUp(index_, button, shift, x, y); });
}
void Control::raiseMouseMove(int button, int shift, int x, int y) {
    if (!events_.mouseMove || !effectivelyEnabled()) return;
    run([&] { events_.mouseMove(index_, button, shift, x, y); });
}

// Flags read as "True" or "False".
static std::string flag(bool b) { return b ? "True" : "False"; }

// %g drops trailing zeros: a size of 12.0 reads "12", and 8.25 reads "8.25".
static std::string number(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", d);
    return buf;
}

std::optional<std::string> Control::property(std::string_view name) const {
    // The text answers to "Text" for text holders and to "Caption" for the rest. The other name
    // matches nothing below and yields nullopt.
    if (name == (textHolder() ? "Text" : "Caption")) return text_;
    if (name == "Visible") return flag(visible_);
    if (name == "Enabled") return flag(enabled_);
    if (name == "BackColor") return std::to_string(backColor_);
    if (name == "ForeColor") return std::to_string(foreColor_);
    if (name == "FontName") return font_.name;
    if (name == "FontSize") return number(font_.size);
    if (name == "FontBold") return flag(font_.bold);
    if (name == "FontUnderline") return flag(font_.underline);
    if (name == "Alignment") return std::to_string(static_cast<int>(alignment_));
    if (name == "Left") return std::to_string(left_);
    if (name == "Top") return std::to_string(top_);
    if (name == "Width") return std::to_string(width_);
    if (name == "Height") return std::to_string(height_);
    if (name == "TabIndex") return std::to_string(tabIndex_);
    if (name == "TabStop") return flag(tabStop_);
    if (name == "HelpContextID") return std::to_string(helpId_);
    // Unknown names give nullopt, so a kind's override checks its own names first and then falls
    // back here.
    return std::nullopt;
}

} // namespace forms
