#pragma once

#include "platform/forms/Control.h"

namespace forms {

// A check box: Value 0 unchecked, 1 checked. A user click, Space or its
// access key (when no other control shares the letter) toggles it; setting
// Value to a new value, from code too, raises Click.
class CheckBox : public Control {
public:
    CheckBox(Window& w, const ControlDef& def);
    int value() const { return value_; }
    void setValue(int v);
    // Sets Value as setValue does, but runs no Click: for a procedure that
    // puts back the value its own Click could not keep.
    void showValue(int v);
    void toggle() { setValue(value_ ? 0 : 1); }

    bool canTakeFocus() const override { return true; }
    void accessKeyEffect(bool only) override;
    void clickEffect() override { toggle(); }
    bool keyEffect(int keyCode, int shift) override;
    std::optional<std::string> property(std::string_view name) const override;
    void reset(const ControlDef& def) override;

private:
    int value_ = 0;
};

} // namespace forms
