/*
 * Formats failures and keeps the counts that the runner prints. parsed prints every parse error of
 * a file and counts the file as unparsed if it had any. ran counts a scenario and prints its
 * failure text when it did not pass. ok and summary only read these counters.
 */
#include "ScenarioReport.h"

namespace scenario {

std::string formatFailure(const std::string& path, int line, const std::string& command, const std::string& message) {
    std::string out = path;
    // formatFailure("a.scn", 12, "click x", "no such box") gives "a.scn:12: click x: no such box".
    if (line > 0) out += ":" + std::to_string(line);
    if (!command.empty()) out += ": " + command;
    return out + ": " + message;
}

bool ScenarioReport::parsed(const ScriptFile& file) {
    for (const auto& e : file.errors) out_ << formatFailure(file.path, e.line, e.source, e.message) << '\n';
    if (file.errors.empty()) return true;
    ++unparsed_;
    return false;
}

void ScenarioReport::ran(const ScenarioResult& result) {
    if (result.passed) {
        ++passed_;
        return;
    }
    ++failed_;
    out_ << result.failure << '\n';
}

std::string ScenarioReport::summary() const {
    return std::to_string(passed_) + " passed, " + std::to_string(failed_) + " failed";
}

} // namespace scenario
