#pragma once
// The help file: plain text, one section per topic. A line "[N] Title"
// starts topic N; the lines up to the next such line are its text. Topic 0
// is the contents and comes first.
//
//     [0] Contents
//     Record fields, page 1
//     ...
//     [150] Record fields, page 1
//     text lines...

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct HelpTopic {
    std::string title;
    std::string text; // lines joined by "\n", without trailing blank lines
};

struct HelpFile {
    static constexpr int kContentsTopic = 0;

    std::map<int, HelpTopic> topics;

    const HelpTopic* find(int id) const;
    const HelpTopic* contents() const { return find(kContentsTopic); }
};

// Parses help text. Lines before the first section are ignored; when a
// topic number appears twice the first section keeps it.
HelpFile parseHelpText(std::string_view text);

// Either the file or the message to show.
struct HelpLoad {
    std::optional<HelpFile> file;
    std::string error;
};

// Reads and parses the file at path; a missing, unreadable or empty file,
// or one without a contents topic, gives an error message instead.
HelpLoad loadHelpFile(const std::string& path);

} // namespace platform
