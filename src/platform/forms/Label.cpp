#include "platform/forms/Label.h"

#include "platform/forms/Application.h"
#include "platform/forms/Window.h"

namespace forms {

void Label::accessKeyEffect(bool) {
    if (Control* next = window().nextInTabOrder(this)) app().userFocus(*next, FocusSource::Keyboard);
}

} // namespace forms
