/*
 * Lists the regular files of path_ that match pattern_, sorted case-blind, through refresh().
 * setPath and setPattern re-read only on a change. A refresh keeps the chosen name when it is
 * still listed.
 */
#include "platform/forms/FileListBox.h"

#include "platform/text/VbText.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace forms {

namespace fs = std::filesystem;

// Both strings are upper-cased first. star remembers the last '*' seen and mark the name position
// it began at. On a mismatch the star takes one more character and matching resumes after it.
// "DATA.DAT" against "*.DAT" retries until the dot and returns true.
bool MatchesPattern(const std::string& name, const std::string& pattern) {
    const std::string n = platform::UCase(name), p = platform::UCase(pattern);
    // Iterative glob with one back-track point.
    std::size_t i = 0, j = 0, star = std::string::npos, mark = 0;
    while (i < n.size()) {
        if (j < p.size() && (p[j] == '?' || p[j] == n[i])) {
            ++i;
            ++j;
        } else if (j < p.size() && p[j] == '*') {
            star = j++;
            mark = i;
        } else if (star != std::string::npos) {
            j = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == '*') ++j;
    return j == p.size();
}

void FileListBox::reset(const ControlDef& def) {
    ListBox::reset(def);
    // Reset clears the folder and puts back the "*.*" pattern; the items are not re-read here.
    path_.clear();
    pattern_ = "*.*";
}

void FileListBox::setPath(const std::string& folder) {
    // The same folder triggers no re-read.
    if (folder == path_) return;
    path_ = folder;
    refresh();
}

void FileListBox::setPattern(const std::string& pattern) {
    if (pattern == pattern_) return;
    pattern_ = pattern;
    refresh();
}

void FileListBox::refresh() {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened stops the loop and leaves the list empty.
    for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Folders and other entries that are not regular files are left out.
        if (it->is_regular_file(ec) && MatchesPattern(name, pattern_)) names.push_back(name);
    }
    // Upper-casing both names makes the order case-blind.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return platform::UCase(a) < platform::UCase(b); });
    // The chosen name is read before setItems replaces the items. Its place in the new list
    // becomes the choice, or -1 when it is gone.
    const std::string chosen = fileName();
    auto at = std::find(names.begin(), names.end(), chosen);
    const int select = chosen.empty() || at == names.end() ? -1 : static_cast<int>(at - names.begin());
    setItems(std::move(names), select);
}

std::optional<std::string> FileListBox::property(std::string_view name) const {
    if (name == "Path") return path_;
    if (name == "Pattern") return pattern_;
    if (name == "FileName") return fileName();
    return ListBox::property(name);
}

} // namespace forms
