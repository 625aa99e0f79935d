// The one table from a control kind to its Qt adapter.
#include "qtview/adapters/ControlAdapter.h"

namespace qtview {

const ControlAdapter& textBoxAdapter();
const ControlAdapter& labelAdapter();
const ControlAdapter& commandButtonAdapter();
const ControlAdapter& optionButtonAdapter();
const ControlAdapter& checkBoxAdapter();
const ControlAdapter& listBoxAdapter();
const ControlAdapter& imageAdapter();
const ControlAdapter& toolbarAdapter();
const ControlAdapter& pictureButtonAdapter();
const ControlAdapter& driveListAdapter();

namespace {

struct AdapterRow {
    forms::ControlKind kind;
    const ControlAdapter& (*adapter)();
};

constexpr AdapterRow kAdapters[] = {
    {forms::ControlKind::TextBox, textBoxAdapter},
    {forms::ControlKind::Label, labelAdapter},
    {forms::ControlKind::CommandButton, commandButtonAdapter},
    {forms::ControlKind::OptionButton, optionButtonAdapter},
    {forms::ControlKind::CheckBox, checkBoxAdapter},
    {forms::ControlKind::ListBox, listBoxAdapter},
    {forms::ControlKind::Image, imageAdapter},
    {forms::ControlKind::Toolbar, toolbarAdapter},
    {forms::ControlKind::PictureButton, pictureButtonAdapter},
    {forms::ControlKind::DriveList, driveListAdapter},
    // Folder and file lists are lists of items to Qt too.
    {forms::ControlKind::DirList, listBoxAdapter},
    {forms::ControlKind::FileList, listBoxAdapter},
};

} // namespace

const ControlAdapter& adapterFor(forms::ControlKind kind) {
    for (const auto& row : kAdapters)
        if (row.kind == kind) return row.adapter();
    return imageAdapter(); // not reached: every kind has its row; an empty frame would show
}

} // namespace qtview
