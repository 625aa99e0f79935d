/*
 * Models the check box's Value. setValue stores through showValue and then raises Click, so code
 * that sets a new Value runs Click as a user toggle does. showValue alone only stores the value
 * and tells the view.
 */
#include "platform/forms/CheckBox.h"

#include "platform/forms/Application.h"

namespace forms {

CheckBox::CheckBox(Window& w, const ControlDef& def) : Control(w, def) {}

void CheckBox::reset(const ControlDef& def) {
    Control::reset(def);
    value_ = 0;
}

void CheckBox::setValue(int v) {
    if (v == value_) return;
    showValue(v);
    raiseClick();
}

void CheckBox::showValue(int v) {
    if (v == value_) return;
    value_ = v;
    changed(Prop::Value);
}

void CheckBox::accessKeyEffect(bool only) {
    app().userFocus(*this, FocusSource::Keyboard);
    // The box toggles only when no other control shares the access letter; otherwise the press
    // just brings the focus here.
    if (only) toggle();
}

bool CheckBox::keyEffect(int keyCode, int) {
    if (keyCode != key::Space) return false;
    toggle();
    return true;
}

std::optional<std::string> CheckBox::property(std::string_view name) const {
    if (name == "Value") return std::to_string(value_);
    return Control::property(name);
}

} // namespace forms
