#pragma once
// The one-line settings, colour, count and flag files as start-up reads them.
// A file that is missing, unreadable or holds no first item reads as its
// default, so a fresh folder starts cleanly.

#include "platform/files/FileTable.h"
#include "platform/forms/Types.h"

#include <string>

namespace records {

inline constexpr const char* kDefaultSwitch = "YES";
inline constexpr const char* kDefaultCount = "0";
inline constexpr forms::Color kDefaultBackColor = forms::kBlue;        // "BGColor"
inline constexpr forms::Color kDefaultTextBackColor = forms::kWhite;   // "txtBGColor"
inline constexpr forms::Color kDefaultTextForeColor = forms::kBlue;    // "txtForColor"
inline constexpr forms::Color kDefaultLabelForeColor = forms::kYellow; // "tagForColor"

// The first item of file `name` read through file number `number`, or
// `fallback` when there is none.
std::string ReadSetting(platform::FileTable& files, int number, const std::string& name, const std::string& fallback);

// A colour text as a colour value; `fallback` for a text that is no number
// from 0 to 16777215 (red + 256 green + 65536 blue).
forms::Color ColorFromText(const std::string& text, forms::Color fallback);

} // namespace records
