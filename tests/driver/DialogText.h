#pragma once
// Dialogs and queued answers said the way a scenario writes them, for
// failure messages.

#include "platform/dialogs/ScriptedDialogs.h"

#include <string>

namespace scenario {

// message box "Save?" (title "Reelkeep Vantor Edition", icon question, buttons yesno)
std::string describeDialog(const platform::ShownDialog& d);
// The answer command that would answer it: "answer yes|no".
std::string answerHint(const platform::ShownDialog& d);
// The command that queued an answer: answer input "Alien".
std::string describeAnswer(const platform::ScriptedDialogs::Answer& a);

} // namespace scenario
