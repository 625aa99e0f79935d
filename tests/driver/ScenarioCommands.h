#pragma once
// The commands of the scenario language: one table, each command with its
// usage line (which is also its grammar, see CommandGrammar) and what it
// does to the driver.

#include "CommandGrammar.h"
#include "ScenarioScript.h"

#include <string>
#include <string_view>
#include <vector>

namespace scenario {

class ScenarioDriver;

struct CommandSpec {
    std::string name;  // one to three words: "click", "expect msgbox like"
    std::string usage; // "click <control>"
    CommandGrammar grammar;
    // What the grammar cannot see (a value wider than its record field);
    // "" when the arguments are sound.
    std::string (*check)(const std::vector<Arg>& args) = nullptr;
    // nullptr for `scenario`, which the parser handles.
    void (*run)(ScenarioDriver& driver, const std::vector<Arg>& args) = nullptr;
};

const std::vector<CommandSpec>& commandTable();
const CommandSpec* findCommand(std::string_view name);

} // namespace scenario
