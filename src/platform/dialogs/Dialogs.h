#pragma once
// The modal dialogs of the run time behind one interface: a Qt maker for the
// program, a scripted maker for tests. Each returns the button chosen.

#include "platform/forms/Types.h"

#include <optional>
#include <string>

namespace platform {

enum class MsgIcon { None, Exclamation, Question, Critical, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

const char* iconName(MsgIcon);
const char* buttonsName(MsgButtons);
// "ok", "cancel", "yes", "no".
const char* resultName(MsgResult);

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // title is never empty here: the caller puts the application's title in.
    virtual MsgResult msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                             const std::string& title) = 0;
    // nullopt for Cancel.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    // The colour chosen, or nullopt for Cancel.
    virtual std::optional<forms::Color> chooseColor(forms::Color initial) = 0;
    // The printer dialog: true for OK.
    virtual bool choosePrinter() = 0;
    virtual void beep() = 0;
};

} // namespace platform
