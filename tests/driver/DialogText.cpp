/*
 * Renders shown dialogs and queued answers in scenario wording for failure messages.
 * describeDialog gives a box with its properties, answerHint gives the answer command that fits a
 * box, and describeAnswer gives the command that queued an answer. Each switches on the dialog
 * kind and falls back to a generic word for a value outside its cases.
 */
#include "DialogText.h"

#include "ScenarioText.h"

namespace scenario {

using platform::MsgButtons;
using platform::MsgResult;
using Kind = platform::ShownDialog::Kind;

std::string describeDialog(const platform::ShownDialog& d) {
    switch (d.kind) {
    case Kind::Message:
        return "message box " + inQuotes(d.text) + " (title " + inQuotes(d.title) + ", icon " + platform::iconName(d.icon) +
               ", buttons " + platform::buttonsName(d.buttons) + ")";
    case Kind::Input: return "input box " + inQuotes(d.text) + " (title " + inQuotes(d.title) + ")";
    case Kind::Color: return "colour dialog";
    case Kind::Printer: return "printer dialog";
    }
    return "dialog";
}

std::string answerHint(const platform::ShownDialog& d) {
    switch (d.kind) {
    case Kind::Message:
        // A buttons value outside these four leaves the switch and ends in "an answer".
        switch (d.buttons) {
        case MsgButtons::Ok: return "answer ok";
        case MsgButtons::OkCancel: return "answer ok|cancel";
        case MsgButtons::YesNo: return "answer yes|no";
        case MsgButtons::YesNoCancel: return "answer yes|no|cancel";
        }
        break;
    case Kind::Input: return "answer input \"<text>\"|cancel";
    case Kind::Color: return "answer color <color>|cancel";
    case Kind::Printer: return "answer printer ok|cancel";
    }
    return "an answer";
}

std::string describeAnswer(const platform::ScriptedDialogs::Answer& a) {
    // For input, colour and printer answers, Ok marks an accepted answer, and any other button
    // reads as cancel.
    bool ok = a.button == MsgResult::Ok;
    switch (a.kind) {
    case Kind::Message: return std::string("answer ") + platform::resultName(a.button);
    case Kind::Input: return "answer input " + (ok ? inQuotes(a.text) : "cancel");
    case Kind::Color: return "answer color " + (ok ? std::to_string(a.color) : "cancel");
    case Kind::Printer: return std::string("answer printer ") + (ok ? "ok" : "cancel");
    }
    return "answer";
}

} // namespace scenario
