#pragma once
// Text helpers of the scenario runner: quoting model bytes for messages,
// and finding the nearest of a set of names for "did you mean" hints.

#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// Model bytes (Windows-1252) as a double-quoted UTF-8 string in the scenario
// language's own escapes, so a failure message can be pasted back.
std::string inQuotes(std::string_view bytes);

// Where two texts first differ, said for a person: "" when the difference
// is plain to see, else " (they differ only in case)", " (they differ in
// trailing blanks)" or " (first difference at byte 12)".
std::string differenceHint(std::string_view expected, std::string_view found);

// Levenshtein distance, blind to ASCII case.
std::size_t editDistance(std::string_view a, std::string_view b);

// The candidate closest to name, when close enough to be a likely typo;
// "" otherwise.
std::string nearest(std::string_view name, const std::vector<std::string>& candidates);

// "; did you mean X?" for the nearest candidate, or "".
std::string didYouMean(std::string_view name, const std::vector<std::string>& candidates);

} // namespace scenario
