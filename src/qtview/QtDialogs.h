#pragma once
// The run time's modal dialogs drawn by Qt: message box, input box, colour
// and printer dialogs, beep. Texts arrive and leave as Windows-1252 bytes.

#include "platform/dialogs/Dialogs.h"

namespace qtview {

class Printing;

class QtDialogs : public platform::Dialogs {
public:
    // The printer dialog is `printing`'s; with none, no printer can be chosen.
    explicit QtDialogs(Printing* printing = nullptr);
    ~QtDialogs() override;

    platform::MsgResult msgBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                               const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<forms::Color> chooseColor(forms::Color initial) override;
    bool choosePrinter() override;
    void beep() override;

private:
    Printing* printing_;
};

} // namespace qtview
