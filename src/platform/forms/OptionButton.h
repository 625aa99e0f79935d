#pragma once

#include "platform/forms/Control.h"

namespace forms {

// An option button. Selecting it (by code or by the user) clears the other
// options of its container and runs Click only when it was not selected.
class OptionButton : public Control {
public:
    OptionButton(Window& w, const ControlDef& def);
    bool value() const { return value_; }
    void setValue(bool v);
    // Selects or clears it as setValue does, but runs no Click: for a
    // procedure that has already done what the Click would do.
    void showValue(bool v);
    std::optional<std::string> property(std::string_view name) const override;
    void reset(const ControlDef& def) override;

private:
    bool value_ = false;
};

// A check box: Value 0 unchecked, 1 checked. A user click toggles it and
// raises Click; setting Value from code to a new value raises Click too.
class CheckBox : public Control {
public:
    CheckBox(Window& w, const ControlDef& def);
    int value() const { return value_; }
    void setValue(int v);
    std::optional<std::string> property(std::string_view name) const override;
    void reset(const ControlDef& def) override;

private:
    int value_ = 0;
};

} // namespace forms
