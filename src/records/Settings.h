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

// An index file holds one line per film: the title (40 bytes), the record
// number (7 digits), CR LF.
inline constexpr int kIndexLineLength = 49;

// The count file `countName` of index `indexName`, read as ReadSetting
// does; "0" (not sorted) when the count disagrees with the lines the index
// holds, as after a sort that was stopped between writing the two.
std::string ReadIndexCount(platform::FileTable& files, int number, const std::string& countName,
                           const std::string& indexName);

// A colour text as a colour value; `fallback` for a text that is no number
// from 0 to 16777215 (red + 256 green + 65536 blue).
forms::Color ColorFromText(const std::string& text, forms::Color fallback);

} // namespace records
