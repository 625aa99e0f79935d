// reelkeep-scenario FILE...: runs every scenario of every file, prints each
// failure, and last "N passed, N failed". Exit code 1 when a scenario failed
// or a file could not be parsed.
#include "ScenarioParser.h"
#include "ScenarioReport.h"
#include "ScenarioRunner.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: reelkeep-scenario FILE...\n";
        return 2;
    }
    scenario::ScenarioReport report(std::cout);
    for (int i = 1; i < argc; ++i) {
        scenario::ScriptFile file = scenario::parseScriptFile(argv[i]);
        if (!report.parsed(file)) continue;
        for (const auto& s : file.scenarios) {
            report.ran(scenario::runScenario(s, file.path));
            std::cout.flush();
        }
    }
    std::cout << report.summary() << '\n';
    return report.ok() ? 0 : 1;
}
