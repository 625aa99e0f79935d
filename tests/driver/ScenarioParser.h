#pragma once
// Reads scenario files: one command a line, words and double-quoted
// strings, `#` to the end of the line a comment. Files are UTF-8; a string
// becomes the model's Windows-1252 bytes, its escapes (\r \n \t \" \\ \xHH)
// raw bytes. Every command is checked against its usage line as it is read,
// so a mistyped file fails before anything runs.
//
// The table form runs a block of commands once per row, for cases that
// differ only in data; every $name word of the block stands for the row's
// cell in that column (a word or a string, as the row writes it):
//
//   each $box $title
//     txtTitle "Title"
//     txtDirector "Director"
//   do
//     answer ok
//     click $box
//     expect msgbox "Hit edit to change." title $title
//   end
//
// A failure names the block's line and the row's.

#include "ScenarioScript.h"

#include <string>
#include <string_view>

namespace scenario {

ScriptFile parseScript(std::string_view text, const std::string& path);
ScriptFile parseScriptFile(const std::string& path);

// The bytes of a string's body (between its quotes), or "" with `error` set.
std::string decodeString(std::string_view body, std::string& error);

} // namespace scenario
