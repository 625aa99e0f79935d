/*
 * Reads a recorded line back as grid text, measures how much of a line is bold or underlined, and
 * finds a page's width in columns.
 */
#include "platform/printer/PrintJob.h"

#include <algorithm>

namespace platform {

std::string LineText(const PrintLine& line) {
    std::string out;
    for (const auto& run : line.runs) {
        // Column n lands at index n - 1, and the gap before it is padded with blanks.
        const std::size_t at = static_cast<std::size_t>(run.column - 1);
        if (out.size() < at) out.resize(at, ' ');
        // A run that overlaps earlier text overwrites it: "abcdef" at column 1 then "XY" at column
        // 3 gives "abXYef".
        out.replace(at, std::min(run.text.size(), out.size() - at), run.text);
    }
    // For an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, which clears the
    // line.
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

namespace {
FlagCover cover(const PrintLine& line, bool PrintRun::*flag) {
    bool printed = false, any = false, all = true;
    for (const auto& run : line.runs) {
        // Empty runs print nothing, so they count toward neither all nor none.
        if (run.text.empty()) continue;
        printed = true;
        any = any || run.*flag;
        all = all && run.*flag;
    }
    if (!printed) return FlagCover::Empty;
    return all ? FlagCover::All : any ? FlagCover::Some : FlagCover::None;
}
} // namespace

FlagCover BoldCover(const PrintLine& line) { return cover(line, &PrintRun::bold); }
FlagCover UnderlineCover(const PrintLine& line) { return cover(line, &PrintRun::underline); }

int PageWidth(const PrintPage& page) {
    int width = 0;
    for (const auto& line : page.lines)
        for (const auto& run : line.runs)
            width = std::max(width, run.column - 1 + static_cast<int>(run.text.size()));
    return width;
}

} // namespace platform
