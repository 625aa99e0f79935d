#pragma once
// The run time's modal dialogs drawn by Qt: message box, input box, colour
// and printer dialogs, beep. Texts arrive and leave as Windows-1252 bytes.

#include "platform/dialogs/Dialogs.h"

#include <functional>

class QWidget;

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

    // The window that owns the dialogs: the program's window in front. Qt's
    // active window is not enough: right after a menu or another box closed
    // it is often none yet, and a box without an owner opens in the middle
    // of the screen, apart from the program, and may fall behind it.
    void setOwnerWindow(std::function<QWidget*()> owner) { owner_ = std::move(owner); }

private:
    QWidget* dialogParent() const;

    Printing* printing_;
    std::function<QWidget*()> owner_;
};

} // namespace qtview
