/*
 * Forms option groups from a shared container. showValue switches one option on and clears the
 * others in the same container on this window; setValue adds the Click when an option becomes
 * selected.
 */
#include "platform/forms/OptionButton.h"

#include "platform/forms/Application.h"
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
        auto* other = dynamic_cast<OptionButton*>(c.get());
        // Clearing goes through showValue(false), which returns before this loop, so the walk
        // never recurses. Each cleared option notifies the view of its Value.
        if (other && other != this && other->container() == container()) other->showValue(false);
    }
}

void OptionButton::accessKeyEffect(bool only) {
    if (only) {
        app().userClick(*this);
        return;
    }
    app().userFocus(*this, FocusSource::Keyboard);
    setValue(true);
}

std::optional<std::string> OptionButton::property(std::string_view name) const {
    if (name == "Value") return value_ ? "True" : "False";
    return Control::property(name);
}

} // namespace forms
