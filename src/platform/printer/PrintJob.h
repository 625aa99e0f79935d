#pragma once
// A print job as it was printed: pages of lines of runs, each run a piece of
// text that starts at a column and carries its font flags. Renderers draw
// it; tests read it back as a text grid.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct PrintRun {
    int column = 1; // 1-based: column n stands n - 1 character widths from the left
    std::string text;
    bool bold = false;
    bool underline = false;
};

struct PrintLine {
    std::vector<PrintRun> runs;
};

struct PrintPage {
    std::vector<PrintLine> lines;
};

struct PrintJob {
    std::string name;
    std::vector<PrintPage> pages;
};

// The line as characters on a grid: each run at its column, blanks in the
// gaps, trailing blanks dropped.
std::string LineText(const PrintLine& line);
// How much of a line's printed text carries a flag: every character, none,
// or some. A line without printed characters counts as both all and none.
enum class FlagCover { All, None, Some, Empty };
FlagCover BoldCover(const PrintLine& line);
FlagCover UnderlineCover(const PrintLine& line);
// Columns of the longest line of the page (trailing blanks included).
int PageWidth(const PrintPage& page);

} // namespace platform
