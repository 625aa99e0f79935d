#pragma once
// Runs parsed scenarios, each in a fresh driver: the commands in order up
// to the first failure, then the end-of-scenario checks. A failure is
// placed on the command it belongs to: the one that failed, the one that
// showed a box no expect checked, the answer never asked for, or the
// scenario line itself when nothing was expected.

#include "ScenarioScript.h"

#include <functional>
#include <string>

namespace app {
class Program;
}

namespace scenario {

struct ScenarioResult {
    std::string name;
    bool passed = true;
    std::string failure; // "file:line: command: message" when !passed
};

// onLaunch: see ScenarioDriver::setOnLaunch.
ScenarioResult runScenario(const Scenario& scenario, const std::string& path,
                           const std::function<void(app::Program&)>& onLaunch = {});

} // namespace scenario
