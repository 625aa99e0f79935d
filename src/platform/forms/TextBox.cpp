#include "platform/forms/TextBox.h"

#include "platform/forms/WindowDef.h"

namespace forms {

TextBox::TextBox(Window& w, const ControlDef& def) : Control(w, def), multiLine_(def.multiLine) {}

void TextBox::setText(const std::string& text) {
    if (text == this->text()) return;
    Control::setText(text);
    raiseChange();
}

void TextBox::reset(const ControlDef& def) {
    Control::reset(def);
    multiLine_ = def.multiLine;
}

} // namespace forms
