#pragma once
// Text helpers with the run time's rules. Strings are Windows-1252 bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Str$: a blank before a number of 0 or more, "-" before a negative one.
std::string Str(std::int64_t n);
// What a blank inside the number does. The run time drops it (" 1 2" reads
// as 12), which the files' own numbers rely on; in an answer a person types,
// a blank ends the number (" 1 2" reads as 1). Blanks before it are skipped
// either way.
enum class ValBlanks { Dropped, EndNumber };
// Val: the leading number of the text ("&H" hex not needed); 0 when there
// is none.
double Val(std::string_view s, ValBlanks blanks = ValBlanks::Dropped);
// Val where an integer is wanted: rounded half to even (2.5 -> 2, 3.5 -> 4).
std::int64_t ValInt(std::string_view s, ValBlanks blanks = ValBlanks::Dropped);
// Round half to even.
std::int64_t RoundHalfEven(double d);
// Trim, LTrim, RTrim: blanks (spaces) only.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
// UCase/LCase over Windows-1252 (a-z, and the accented letters).
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
// Cut to `width` bytes or pad with blanks to it.
std::string PadTo(std::string_view s, std::size_t width);
// Mid$ with a 1-based start; Left$, Right$.
std::string Mid(std::string_view s, std::size_t start1, std::size_t length = std::string::npos);
std::string Left(std::string_view s, std::size_t n);
std::string Right(std::string_view s, std::size_t n);
// InStr with a 1-based result, 0 when not found.
std::size_t InStr(std::string_view hay, std::string_view needle, std::size_t start1 = 1);

// Windows-1252 <-> UTF-8. A character with no Windows-1252 byte becomes "?";
// the five undefined bytes (0x81 0x8D 0x8F 0x90 0x9D) map to U+0081 etc.
std::string Cp1252ToUtf8(std::string_view s);
std::string Utf8ToCp1252(std::string_view s);

} // namespace platform
