#pragma once

#include "platform/forms/Control.h"

namespace forms {

// An option button. Selecting it (by code or by the user: a click, its
// access key) clears the other options of its container and runs Click only
// when it was not selected.
//
// Its access key, when no other control shares the letter, acts as a click
// on it: the focus moves here, MouseDown runs, then it is selected (Click
// when it was not), the same events in the same order whether or not it was
// selected, so that a window acting on the option's mouse press acts on its
// key too. A letter it shares moves the focus on to it and selects it.
class OptionButton : public Control {
public:
    OptionButton(Window& w, const ControlDef& def);
    bool value() const { return value_; }
    void setValue(bool v);
    // Selects or clears it as setValue does, but runs no Click: for a
    // procedure that has already done what the Click would do.
    void showValue(bool v);

    bool canTakeFocus() const override { return true; }
    void accessKeyEffect(bool only) override;
    void clickEffect() override { setValue(true); }
    std::optional<std::string> property(std::string_view name) const override;
    void reset(const ControlDef& def) override;

private:
    bool value_ = false;
};

} // namespace forms
