#pragma once

#include "platform/forms/ListBox.h"

namespace forms {

// A folder list: the folders from the root down to the open folder, then
// the open folder's own folders, by name. Opening an item (a double click)
// makes it the open folder and raises Change. It opens at the folder the
// window's program runs in (Path, set by whoever builds the window).
class DirListBox : public ListBox {
public:
    using ListBox::ListBox;
    const std::string& path() const { return path_; }
    // Opens `folder`: the items are read again; a change raises Change.
    void setPath(const std::string& folder);
    std::optional<std::string> property(std::string_view name) const override;
    void reset(const ControlDef& def) override;
    void dblClickEffect() override;

protected:
    // Choosing an item only marks it; a double click opens it.
    void selectionChanged() override {}

private:
    void read();
    std::string path_;
    std::vector<std::string> folders_; // the full path of each item
};

} // namespace forms
