#pragma once
// A scenario file as parsed: scenarios, each a list of commands with their
// arguments and the line they came from.

#include <string>
#include <vector>

namespace scenario {

struct CommandSpec;

struct Arg {
    std::string text;    // a word as written, or a string's bytes (Windows-1252)
    bool quoted = false; // written as a double-quoted string
};

struct Command {
    int line = 0;
    std::string source; // the line as written, without its comment
    const CommandSpec* spec = nullptr;
    std::vector<Arg> args; // after the command's name
};

struct Scenario {
    std::string name;
    int line = 0;
    std::string source;
    std::vector<Command> commands;
};

struct ParseError {
    int line = 0;
    std::string source;
    std::string message;
};

struct ScriptFile {
    std::string path;
    std::vector<Scenario> scenarios;
    std::vector<ParseError> errors; // any error: nothing of the file runs
};

} // namespace scenario
