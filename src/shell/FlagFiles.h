#pragma once
// The one-line files of the start-up windows and the preferences, read and
// written as the start-up windows and the Preference menu use them.
//
// A failed read is told apart from a read of an odd word: the start-up
// windows skip a step whose read fails and keep the word they had. A failed
// write leaves the setting (and its file) as it was and tells the person so.

#include "app/MainForm.h"

#include <optional>
#include <string>

namespace shell {

inline constexpr int kFlagFileNumber = 3;     // "Fo", "Fo1"
inline constexpr int kColorFileNumber = 4;    // the four colour files, read
inline constexpr int kSettingsFileNumber = 5; // "AutoSave", "AutoSort", read

// The first item of the file's first line; nullopt when the file is missing
// or cannot be read (an empty line reads as the empty text).
std::optional<std::string> ReadWord(app::MainForm& f, int number, const std::string& name);

// Writes `word` and a line end as the file's one line, replacing the file
// whole. A failure is told either way: a read-only catalogue's refusal, which
// says that `what` did not happen, ends the command (app::FileError) as it
// ends every refused command; any other failure is told here as a setting
// not saved, and false returned for the command to go on without it.
bool WriteWordOrTell(app::MainForm& f, const std::string& name, const std::string& word, const std::string& what);

} // namespace shell
