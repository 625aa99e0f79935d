/*
 * Runs a label's access key as a focus hand-off to the next tab stop, and ends the designed
 * caption on its first write from code until reset restores it.
 */
#include "platform/forms/Label.h"

#include "platform/forms/Application.h"
#include "platform/forms/Window.h"

namespace forms {

void Label::accessKeyEffect(bool) {
    if (Control* next = window().nextInTabOrder(this)) app().userFocus(*next, FocusSource::Keyboard);
}


void Label::setText(const std::string& text) {
    if (designedCaption_) {
        designedCaption_ = false;
        // The same text now shows without its access key.
        if (text == caption()) changed(Prop::Text);
    }
    Control::setText(text);
}

void Label::reset(const ControlDef& def) {
    Control::reset(def);
    designedCaption_ = true;
}

} // namespace forms
