#pragma once

#include "platform/forms/ListBox.h"

namespace forms {

// A file list: the files of one folder whose names match the pattern
// ("*.dat" matches any name ending in ".dat", in any case), by name.
// Choosing a file raises Click, as a list box does.
class FileListBox : public ListBox {
public:
    using ListBox::ListBox;
    const std::string& path() const { return path_; }
    void setPath(const std::string& folder);
    const std::string& pattern() const { return pattern_; }
    void setPattern(const std::string& pattern);
    // The name chosen ("" for none).
    const std::string& fileName() const { return text(); }
    // Reads the folder again, keeping the chosen name when it is still there.
    void refresh();
    std::optional<std::string> property(std::string_view name) const override;
    void reset(const ControlDef& def) override;

private:
    std::string path_;
    std::string pattern_ = "*.*";
};

// Whether `name` matches `pattern` ("*" any run, "?" one character),
// letters compared case-blind.
bool MatchesPattern(const std::string& name, const std::string& pattern);

} // namespace forms
