/*
 * Gives the drive list a fixed set of three drives, chosen at c: on creation and on reset.
 * Choosing a drive raises Change.
 */
#include "platform/forms/DriveListBox.h"

namespace forms {

namespace {
const std::vector<std::string> kDrives = {"a:", "b:", "c:"};
// Index into kDrives: 2 is "c:".
constexpr int kProgramDrive = 2;
} // namespace

DriveListBox::DriveListBox(Window& w, const ControlDef& def) : ListBox(w, def) { setItems(kDrives, kProgramDrive); }

void DriveListBox::reset(const ControlDef& def) {
    ListBox::reset(def);
    setItems(kDrives, kProgramDrive);
}

// The current choice is kept; with none, c: is chosen again.
void DriveListBox::refresh() { setItems(kDrives, listIndex() >= 0 ? listIndex() : kProgramDrive); }

std::optional<std::string> DriveListBox::property(std::string_view name) const {
    if (name == "Drive") return drive();
    return ListBox::property(name);
}

} // namespace forms
