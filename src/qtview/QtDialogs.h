#pragma once
// The run time's modal dialogs drawn by Qt: message box, input box, colour
// and printer dialogs, beep. Texts arrive and leave as Windows-1252 bytes.

#include "platform/dialogs/Dialogs.h"

#include <memory>

class QPrinter;

namespace qtview {

class QtDialogs : public platform::Dialogs {
public:
    QtDialogs();
    ~QtDialogs() override;

    platform::MsgResult msgBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                               const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<forms::Color> chooseColor(forms::Color initial) override;
    bool choosePrinter() override;
    void beep() override;

    // The printer the printer dialog sets up; the printed reports use it
    // once it has been chosen there.
    QPrinter& printer();
    bool printerChosen() const { return printerChosen_; }

private:
    std::unique_ptr<QPrinter> printer_;
    bool printerChosen_ = false;
};

} // namespace qtview
