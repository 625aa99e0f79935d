/*
 * Turns help text into a map of topics and loads that text from disk. parseHelpText walks the text
 * line by line, and sectionHead picks out the lines that open a topic. Every later line is added
 * to the topic that is open. loadHelpFile checks the path, reads the whole file and parses it, and
 * turns each failure into a message that names the quoted path.
 */
#include "platform/help/HelpFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {
namespace {

// Nine decimal digits reach at most 999,999,999, which is below the largest 32-bit int, so the
// digit loop cannot overflow.
constexpr std::size_t kMaxTopicDigits = 9; // keeps the number inside an int

// "[N] Title" -> N and Title; nullopt for any other line.
std::optional<std::pair<int, std::string>> sectionHead(std::string_view line) {
    // Three characters is the shortest head, as in "[0]"; the first ']' found ends the number.
    if (line.size() < 3 || line.front() != '[') return std::nullopt;
    std::size_t close = line.find(']');
    // close == 1 rejects "[]"; "[150] Record fields" gives close 4 and three digits.
    if (close == std::string_view::npos || close == 1 || close - 1 > kMaxTopicDigits)
        return std::nullopt;
    int id = 0;
    for (char c : line.substr(1, close - 1)) {
        // Any non-digit, such as the 'a' in "[12a] x", makes the line ordinary text.
        if (c < '0' || c > '9') return std::nullopt;
        id = id * 10 + (c - '0');
    }
    // Blanks and tabs are trimmed at both ends, so "[150]   Record fields  " gives the title
    // "Record fields".
    std::string_view title = line.substr(close + 1);
    while (!title.empty() && (title.front() == ' ' || title.front() == '\t')) title.remove_prefix(1);
    while (!title.empty() && (title.back() == ' ' || title.back() == '\t')) title.remove_suffix(1);
    return std::make_pair(id, std::string(title));
}

void dropTrailingBlankLines(std::string& text) {
    // This also strips trailing blanks from the last line, so a topic ending "end  \n\n" keeps
    // just "end".
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
}

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

} // namespace

const HelpTopic* HelpFile::find(int id) const {
    auto it = topics.find(id);
    return it == topics.end() ? nullptr : &it->second;
}

HelpFile parseHelpText(std::string_view text) {
    HelpFile file;
    HelpTopic* current = nullptr; // null before the first section and in a repeated one
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line with no '\n' is still taken, and the loop ends once it is consumed.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Drops the '\r' of CRLF line ends, because the file is read in binary mode.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        if (auto head = sectionHead(line)) {
            // The topic just closed loses its trailing blank lines before the next one starts.
            if (current) dropTrailingBlankLines(current->text);
            auto [it, added] = file.topics.try_emplace(head->first, HelpTopic{head->second, {}});
            // try_emplace leaves an existing topic untouched, so a repeated number leaves current
            // null and that section's lines are skipped.
            current = added ? &it->second : nullptr;
            continue;
        }
        if (!current) continue;
        if (current->text.empty() && line.find_first_not_of(" \t") == std::string_view::npos)
            continue; // blank lines right under the head
        // Lines are joined by '\n', and blank lines inside a topic are kept.
        if (!current->text.empty()) current->text += '\n';
        current->text.append(line);
    }
    if (current) dropTrailingBlankLines(current->text);
    return file;
}

HelpLoad loadHelpFile(const std::string& path) {
    std::error_code ec;
    // With an error code, exists() also returns false when the check itself fails, which reports
    // the file as not found.
    if (!std::filesystem::exists(path, ec))
        return {std::nullopt, "The help file " + quoted(path) + " was not found."};
    if (std::filesystem::is_directory(path, ec))
        return {std::nullopt, "The help file " + quoted(path) + " is a folder, not a file."};

    std::ifstream in(path, std::ios::binary);
    std::string content;
    // Reads the whole file as raw bytes and leaves the '\r' characters to the parser.
    if (in) content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad())
        return {std::nullopt, "The help file " + quoted(path) + " could not be read."};

    HelpFile file = parseHelpText(content);
    // An empty file parses to no topics, so it also ends here.
    if (!file.contents())
        return {std::nullopt, "The help file " + quoted(path) + " holds no contents topic."};
    return {std::move(file), {}};
}

} // namespace platform
