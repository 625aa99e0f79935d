#pragma once

#include "platform/forms/Control.h"

namespace forms {

// A command button. Enter and Space press the focused button; its access
// key focuses it and presses it when no other control shares the letter.
class CommandButton : public Control {
public:
    using Control::Control;
    bool canTakeFocus() const override { return true; }
    void accessKeyEffect(bool only) override;
    bool keyEffect(int keyCode, int shift) override;
};

} // namespace forms
