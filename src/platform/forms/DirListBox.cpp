/*
 * Fills the folder list: read() lists the chain from the root down to the open folder and then its
 * subfolders, keeping each full path in folders_ parallel to the items. setPath normalises the
 * path and re-reads only on a change, raising Change. A double click opens the chosen item through
 * setPath.
 */
#include "platform/forms/DirListBox.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace forms {

namespace fs = std::filesystem;

void DirListBox::reset(const ControlDef& def) {
    // ListBox::reset replaces the items, so the open folder is saved first. path_ is cleared so
    // setPath sees a change and reads it again.
    const std::string keep = path_;
    ListBox::reset(def);
    path_.clear();
    if (!keep.empty()) setPath(keep);
}

void DirListBox::setPath(const std::string& folder) {
    std::error_code ec;
    // The error_code overloads report failure without throwing. weakly_canonical folds "." and
    // ".." so equal folders compare equal.
    fs::path open = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (open.string() == path_) return;
    path_ = open.string();
    read();
    raiseChange();
}

void DirListBox::read() {
    std::vector<std::string> items;
    folders_.clear();
    const fs::path open(path_);
    std::vector<fs::path> chain;
    // Builds the chain from the open folder upward. It must stop at the root, because the root's
    // parent is the root itself.
    for (fs::path p = open; !p.empty(); p = p.parent_path()) {
        chain.push_back(p);
        if (p == p.root_path()) break;
    }
    std::reverse(chain.begin(), chain.end());
    for (const auto& p : chain) {
        // The root shows its whole text and the others their last name: "/home/u" gives "/",
        // "home", "u", with the open folder at index 2.
        items.push_back(p == p.root_path() ? p.string() : p.filename().string());
        folders_.push_back(p.string());
    }
    const int openIndex = static_cast<int>(items.size()) - 1;
    std::vector<fs::path> children;
    std::error_code ec;
    // Any error ends the listing quietly, leaving only the chain.
    for (fs::directory_iterator it(open, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && it->path().filename().string().front() != '.') children.push_back(it->path());
    // Every child shares one parent, so sorting the paths orders them by name.
    std::sort(children.begin(), children.end());
    for (const auto& p : children) {
        items.push_back(p.filename().string());
        folders_.push_back(p.string());
    }
    setItems(std::move(items), openIndex);
}

void DirListBox::dblClickEffect() {
    // listIndex indexes folders_ as well, because both vectors were filled in the same order.
    if (listIndex() >= 0) setPath(folders_[static_cast<std::size_t>(listIndex())]);
}

std::optional<std::string> DirListBox::property(std::string_view name) const {
    if (name == "Path") return path_;
    return ListBox::property(name);
}

} // namespace forms
