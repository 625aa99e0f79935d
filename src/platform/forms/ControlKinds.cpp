/*
 * Maps each control kind to a display name and a factory through one constant table. makeControl
 * and kindName both look the kind up there.
 */
#include "platform/forms/ControlKinds.h"

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/FileListBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/WindowDef.h"

namespace forms {

namespace {

// One instantiation per class gives each row a plain function pointer that builds that class.
template <class T> std::unique_ptr<Control> make(Window& w, const ControlDef& d) { return std::make_unique<T>(w, d); }

struct KindRow {
    ControlKind kind;
    const char* name;
    std::unique_ptr<Control> (*make)(Window&, const ControlDef&);
};

// Toolbar rows build a plain Control because the toolbar kind adds no behaviour of its own.
constexpr KindRow kKinds[] = {
    {ControlKind::TextBox, "text box", make<TextBox>},
    {ControlKind::Label, "label", make<Label>},
    {ControlKind::CommandButton, "command button", make<CommandButton>},
    {ControlKind::OptionButton, "option button", make<OptionButton>},
    {ControlKind::CheckBox, "check box", make<CheckBox>},
    {ControlKind::ListBox, "list box", make<ListBox>},
    {ControlKind::Image, "image", make<Image>},
    {ControlKind::Toolbar, "toolbar", make<Control>},
    {ControlKind::PictureButton, "picture button", make<PictureButton>},
    {ControlKind::DriveList, "drive list", make<DriveListBox>},
    {ControlKind::DirList, "folder list", make<DirListBox>},
    {ControlKind::FileList, "file list", make<FileListBox>},
};

// Linear search over the table; the first row with the kind wins.
const KindRow* rowOf(ControlKind k) {
    for (const auto& row : kKinds)
        if (row.kind == k) return &row;
    return nullptr;
}

} // namespace

const char* kindName(ControlKind k) {
    const KindRow* row = rowOf(k);
    // A kind with no row is named "control".
    return row ? row->name : "control";
}

std::unique_ptr<Control> makeControl(Window& w, const ControlDef& d) {
    const KindRow* row = rowOf(d.kind);
    // A kind with no row still gets a plain Control rather than null.
    return row ? row->make(w, d) : std::make_unique<Control>(w, d);
}

} // namespace forms
