#pragma once
// What the runner prints: each failure as file:line: command: message, and
// last the count of scenarios passed and failed.

#include "ScenarioRunner.h"
#include "ScenarioScript.h"

#include <ostream>
#include <string>

namespace scenario {

// "file:line: command: message"; the line and command are left out when 0 or empty.
std::string formatFailure(const std::string& path, int line, const std::string& command, const std::string& message);

class ScenarioReport {
public:
    explicit ScenarioReport(std::ostream& out) : out_(out) {}

    // Prints every parse error of the file; true when there was none.
    bool parsed(const ScriptFile& file);
    void ran(const ScenarioResult& result);
    // "N passed, N failed"
    std::string summary() const;
    // No scenario failed and every file parsed.
    bool ok() const { return failed_ == 0 && unparsed_ == 0; }

private:
    std::ostream& out_;
    int passed_ = 0, failed_ = 0, unparsed_ = 0;
};

} // namespace scenario
