#pragma once
// Reads scenario files: one command a line, words and double-quoted
// strings, `#` to the end of the line a comment. Files are UTF-8; a string
// becomes the model's Windows-1252 bytes, its escapes (\r \n \t \" \\ \xHH)
// raw bytes. Every command is checked against its usage line as it is read,
// so a mistyped file fails before anything runs.

#include "ScenarioScript.h"

#include <string>
#include <string_view>

namespace scenario {

ScriptFile parseScript(std::string_view text, const std::string& path);
ScriptFile parseScriptFile(const std::string& path);

// The bytes of a string's body (between its quotes), or "" with `error` set.
std::string decodeString(std::string_view body, std::string& error);

} // namespace scenario
