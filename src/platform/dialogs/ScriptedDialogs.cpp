/*
 * Answers each dialog from the queue of scripted answers and logs it, with the answer given, in
 * the shown list. Every dialog goes through take(), which calls onShow and then uses the front
 * answer only when its kind matches. On a mismatch the queue is left as it is, the dialog is
 * marked unanswered, and the caller falls back to the default answer.
 */
#include "platform/dialogs/ScriptedDialogs.h"

namespace platform {

const char* dialogKindName(ShownDialog::Kind k) {
    switch (k) {
    case ShownDialog::Kind::Message: return "message box";
    case ShownDialog::Kind::Input: return "input box";
    case ShownDialog::Kind::Color: return "colour dialog";
    case ShownDialog::Kind::Printer: return "printer dialog";
    }
    return "dialog";
}

const ScriptedDialogs::Answer* ScriptedDialogs::take(ShownDialog& d) {
    // onShow runs before any answer is taken, so it sees the dialog with no answer and unanswered
    // still false.
    if (onShow) onShow(d);
    // Only the front is checked: a queued Input answer ahead of a message box leaves the box
    // unanswered and stays queued for the next input box.
    if (answers_.empty() || answers_.front().kind != d.kind) {
        d.unanswered = true;
        return nullptr;
    }
    // Copied out because pop_front destroys the element; the pointer stays valid until the next
    // take.
    current_ = answers_.front();
    answers_.pop_front();
    return &current_;
}

MsgResult ScriptedDialogs::msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
    ShownDialog d{ShownDialog::Kind::Message, text, title, icon, buttons, {}, {}, false, false};
    const Answer* a = take(d);
    MsgResult r = MsgResult::Ok;
    // A queued button is returned as queued, even one not among the buttons shown; without one,
    // YesNo boxes give No, OkCancel Cancel, Ok Ok.
    if (a) r = a->button;
    else if (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel) r = MsgResult::No;
    else if (buttons == MsgButtons::OkCancel) r = MsgResult::Cancel;
    d.answer = resultName(r);
    shown_.push_back(std::move(d));
    return r;
}

std::optional<std::string> ScriptedDialogs::inputBox(const std::string& prompt, const std::string& title,
                                                     const std::string& defaultText) {
    ShownDialog d{ShownDialog::Kind::Input, prompt, title, MsgIcon::None, MsgButtons::OkCancel, defaultText, {}, false, false};
    const Answer* a = take(d);
    std::optional<std::string> r;
    // An Input answer with Cancel gives nullopt; with Ok its text, even when empty.
    if (a && a->button == MsgResult::Ok) r = a->text;
    d.answer = r ? *r : "cancel";
    shown_.push_back(std::move(d));
    return r;
}

std::optional<forms::Color> ScriptedDialogs::chooseColor(forms::Color initial) {
    // The initial colour is logged as its decimal number.
    ShownDialog d{ShownDialog::Kind::Color, std::to_string(initial), {}, MsgIcon::None, MsgButtons::OkCancel, {}, {}, false, false};
    const Answer* a = take(d);
    std::optional<forms::Color> r;
    if (a && a->button == MsgResult::Ok) r = a->color;
    d.answer = r ? std::to_string(*r) : "cancel";
    shown_.push_back(std::move(d));
    return r;
}

bool ScriptedDialogs::choosePrinter() {
    ShownDialog d{ShownDialog::Kind::Printer, {}, {}, MsgIcon::None, MsgButtons::OkCancel, {}, {}, false, false};
    const Answer* a = take(d);
    // No matching answer and a queued Cancel both give false.
    bool ok = a && a->button == MsgResult::Ok;
    d.answer = ok ? "ok" : "cancel";
    shown_.push_back(std::move(d));
    return ok;
}

} // namespace platform
