#pragma once

#include "platform/forms/Control.h"

namespace forms {

// A text box. Writing a text that differs raises Change at once, inside
// the write; the same text raises nothing.
class TextBox : public Control {
public:
    TextBox(Window& w, const ControlDef& def);
    void setText(const std::string& text) override;
    bool multiLine() const { return multiLine_; }
    void reset(const ControlDef& def) override;

private:
    bool multiLine_ = false;
};

} // namespace forms
