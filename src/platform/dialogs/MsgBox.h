#pragma once
// MsgBox, InputBox and Beep as event procedures call them: an empty title
// becomes the application's title, a cancelled input box gives "".

#include "platform/dialogs/Dialogs.h"
#include "platform/forms/Application.h"

namespace platform {

MsgResult MsgBox(forms::Application& app, const std::string& text,
                 MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                 const std::string& title = {});
std::string InputBox(forms::Application& app, const std::string& prompt,
                     const std::string& title = {}, const std::string& defaultText = {});
void Beep(forms::Application& app);

} // namespace platform
