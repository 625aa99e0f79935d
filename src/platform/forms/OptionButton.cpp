#include "platform/forms/OptionButton.h"

#include "platform/forms/Window.h"
#include "platform/forms/WindowDef.h"

namespace forms {

OptionButton::OptionButton(Window& w, const ControlDef& def) : Control(w, def) {}

void OptionButton::reset(const ControlDef& def) {
    Control::reset(def);
    value_ = false;
}

void OptionButton::setValue(bool v) {
    if (v == value_) return;
    showValue(v);
    if (v) raiseClick();
}

void OptionButton::showValue(bool v) {
    if (v == value_) return;
    value_ = v;
    changed(Prop::Value);
    if (!v) return;
    // One option of a group (same container) is selected at a time.
    for (auto& c : window().controls()) {
        if (c.get() == this || c->kind() != ControlKind::OptionButton || c->container() != container()) continue;
        static_cast<OptionButton&>(*c).showValue(false);
    }
}

std::optional<std::string> OptionButton::property(std::string_view name) const {
    if (name == "Value") return value_ ? "True" : "False";
    return Control::property(name);
}

CheckBox::CheckBox(Window& w, const ControlDef& def) : Control(w, def) {}

void CheckBox::reset(const ControlDef& def) {
    Control::reset(def);
    value_ = 0;
}

void CheckBox::setValue(int v) {
    if (v == value_) return;
    value_ = v;
    changed(Prop::Value);
    raiseClick();
}

std::optional<std::string> CheckBox::property(std::string_view name) const {
    if (name == "Value") return std::to_string(value_);
    return Control::property(name);
}

} // namespace forms
