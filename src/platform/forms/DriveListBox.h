#pragma once

#include "platform/forms/ListBox.h"

namespace forms {

// A drive list: the drives "a:", "b:" and "c:" (c: is the disk the program's
// folder is on), c: chosen at first. Choosing another drive raises Change,
// not Click.
class DriveListBox : public ListBox {
public:
    DriveListBox(Window& w, const ControlDef& def);
    // The drive chosen, as the list shows it ("a:").
    const std::string& drive() const { return text(); }
    // Reads the drives again, keeping the one chosen; no event.
    void refresh();
    std::optional<std::string> property(std::string_view name) const override;
    void reset(const ControlDef& def) override;

protected:
    void selectionChanged() override { raiseChange(); }
};

} // namespace forms
