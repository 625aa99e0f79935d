/*
 * Gives the command button its keys: Enter or Space on the focused button raises Click, and its
 * access key focuses it and raises Click only when the letter is unshared.
 */
#include "platform/forms/CommandButton.h"

#include "platform/forms/Application.h"

namespace forms {

void CommandButton::accessKeyEffect(bool only) {
    app().userFocus(*this, FocusSource::Keyboard);
    if (only) raiseClick();
}

bool CommandButton::keyEffect(int keyCode, int) {
    if (keyCode != key::Enter && keyCode != key::Space) return false;
    raiseClick();
    return true;
}

} // namespace forms
