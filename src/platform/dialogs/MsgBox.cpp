/*
 * Names the dialog enums as lower-case text and passes MsgBox, InputBox and Beep on to the
 * application's Dialogs, putting in the application's title when none is given.
 */
#include "platform/dialogs/MsgBox.h"

namespace platform {

const char* iconName(MsgIcon i) {
    switch (i) {
    case MsgIcon::None: return "none";
    case MsgIcon::Exclamation: return "exclamation";
    case MsgIcon::Question: return "question";
    case MsgIcon::Critical: return "critical";
    case MsgIcon::Information: return "information";
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer.
    return "?";
}

const char* buttonsName(MsgButtons b) {
    switch (b) {
    case MsgButtons::Ok: return "ok";
    case MsgButtons::OkCancel: return "okcancel";
    case MsgButtons::YesNo: return "yesno";
    case MsgButtons::YesNoCancel: return "yesnocancel";
    }
    return "?";
}

const char* resultName(MsgResult r) {
    switch (r) {
    case MsgResult::Ok: return "ok";
    case MsgResult::Cancel: return "cancel";
    case MsgResult::Yes: return "yes";
    case MsgResult::No: return "no";
    }
    return "?";
}

MsgResult MsgBox(forms::Application& app, const std::string& text, MsgButtons buttons, MsgIcon icon,
                 const std::string& title) {
    // An empty title becomes app.title(), which keeps the Dialogs rule that the title is never
    // empty.
    return app.dialogs().msgBox(text, buttons, icon, title.empty() ? app.title() : title);
}

std::string InputBox(forms::Application& app, const std::string& prompt, const std::string& title,
                     const std::string& defaultText) {
    auto answer = app.dialogs().inputBox(prompt, title.empty() ? app.title() : title, defaultText);
    // Cancel (nullopt) becomes the empty string, the same as an empty entry confirmed with OK.
    return answer.value_or(std::string{});
}

void Beep(forms::Application& app) { app.dialogs().beep(); }

} // namespace platform
