#pragma once
// Texts the lists and the alphabetical views share, as the program has
// always shown them (blanks and wording included).

#include "app/Title.h"

namespace browse {

inline constexpr const char* kNotSortedCanViewed =
    "Records have not been sorted.  Records must be sorted before records can viewed!";
inline constexpr const char* kNotSortedCanBeViewed =
    "Records have not been sorted.  Records must be sorted before records can be viewed!";
inline constexpr const char* kPrintProgramTitle = app::kPrintTitle;
inline constexpr const char* kProgramTitle = app::kAppTitle;
inline constexpr const char* kEndOfFile = "End of file!";

} // namespace browse
