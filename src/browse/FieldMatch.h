#pragma once
// The searches' test of one field: the field with its blanks at both ends
// removed, both it and the sought text upper-cased by one rule (UCase over
// Windows-1252), the sought text itself taken as it is. Works on the bytes
// in place, so a scan need not copy each record.

#include <string_view>

namespace browse {

// The field without the blanks at both ends.
std::string_view TrimBlanks(std::string_view field);

// 1-based position of `upperTerm` (already upper-cased) in the trimmed,
// upper-cased field; 0 when it is not contained. An empty term stands at
// position 1 of every field that is not blank, and in no blank field.
int FieldPosition(std::string_view field, std::string_view upperTerm);

// The trimmed, upper-cased field equals `upperTerm` as a whole.
bool FieldEquals(std::string_view field, std::string_view upperTerm);

} // namespace browse
