#pragma once
// The dialogs maker for tests and scenarios: answers come from a queue, and
// every dialog shown is logged for the test to check. A dialog shown with no
// answer of its kind queued is recorded as unanswered (the test fails on it)
// and gets the least harmful answer: OK, No, Cancel.

#include "platform/dialogs/Dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct ShownDialog {
    enum class Kind { Message, Input, Color, Printer } kind = Kind::Message;
    std::string text;  // message text or input prompt
    std::string title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    std::string defaultText;
    std::string answer;     // what the queue answered ("yes", "no", "ok", "cancel", input text, colour)
    bool unanswered = false;
    bool checked = false;   // a test has matched it
};

const char* dialogKindName(ShownDialog::Kind);

class ScriptedDialogs : public Dialogs {
public:
    struct Answer {
        ShownDialog::Kind kind;
        MsgResult button = MsgResult::Ok;  // Message; Input/Color/Printer: Ok or Cancel
        std::string text;                  // Input
        forms::Color color = 0;            // Color
    };

    void queue(Answer a) { answers_.push_back(std::move(a)); }
    void queueMsg(MsgResult r) { queue({ShownDialog::Kind::Message, r, {}, 0}); }
    void queueInput(std::string text) { queue({ShownDialog::Kind::Input, MsgResult::Ok, std::move(text), 0}); }
    void queueInputCancel() { queue({ShownDialog::Kind::Input, MsgResult::Cancel, {}, 0}); }
    void queueColor(forms::Color c) { queue({ShownDialog::Kind::Color, MsgResult::Ok, {}, c}); }
    void queueColorCancel() { queue({ShownDialog::Kind::Color, MsgResult::Cancel, {}, 0}); }
    void queuePrinter(bool ok) { queue({ShownDialog::Kind::Printer, ok ? MsgResult::Ok : MsgResult::Cancel, {}, 0}); }

    const std::deque<Answer>& pending() const { return answers_; }
    std::vector<ShownDialog>& shown() { return shown_; }
    int beeps() const { return beeps_; }
    void resetBeeps() { beeps_ = 0; }

    MsgResult msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<forms::Color> chooseColor(forms::Color initial) override;
    bool choosePrinter() override;
    void beep() override { ++beeps_; }

    // Called as each dialog shows, before it is answered: a test can look at
    // the window as the person sees it behind the box.
    std::function<void(const ShownDialog&)> onShow;

private:
    // The next queued answer if it is of this kind; nullptr (and the dialog
    // marked unanswered) otherwise.
    const Answer* take(ShownDialog& d);
    std::deque<Answer> answers_;
    Answer current_{};
    std::vector<ShownDialog> shown_;
    int beeps_ = 0;
};

} // namespace platform
