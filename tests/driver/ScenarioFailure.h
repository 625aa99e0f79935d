#pragma once
// What a driver method throws when the scenario does not hold: the message
// says what was expected and what was found. The runner puts the file, the
// line and the command in front.

#include <stdexcept>
#include <string>

namespace scenario {

struct ScenarioFailure : std::runtime_error {
    explicit ScenarioFailure(const std::string& message) : std::runtime_error(message) {}
    // A failure found at the end of the scenario that belongs to an earlier
    // command: the dialog it showed (index into the shown dialogs), or the
    // answer it queued (index among the answers queued); -1 when neither.
    int dialogIndex = -1;
    int answerIndex = -1;
};

} // namespace scenario
