#pragma once
// Named lists of the main window's controls that start-up, the page
// switches and the colour commands walk. Each entry names a control as the
// window finds it: by name, and by element index for a control array.

#include <span>
#include <string_view>

namespace ui {

struct ControlRef {
    std::string_view name;
    int index = -1; // element of a control array, -1 for a plain control
    bool operator==(const ControlRef&) const = default;
};

// A record box with the caption label under it; they show and hide together.
struct FieldPair {
    ControlRef box;
    ControlRef label;
};

// The page-1 set (Title to Color1) and the page-2 set (Producer to Ratings).
extern const std::span<const FieldPair> Page1Set;
extern const std::span<const FieldPair> Page2Set;

// The window's 43 labels: the 19 caption labels of page 1, the 14 of page 2
// and the ten message and status labels.
extern const std::span<const ControlRef> WindowLabels;

// Background colour ("BGColor"): every label except lblEnter and both page
// options. The window itself belongs to the group too; it is not a control,
// so whoever applies the colour sets the window's own background as well.
extern const std::span<const ControlRef> BackgroundGroup;

// Background and text colour ("txtBGColor", "txtForColor"): the 33 record
// boxes and the 60 boxes of the list grid. The switch boxes are not members.
extern const std::span<const ControlRef> FieldGroup;

// Text colour ("tagForColor"): every label except lblSave, and both page
// options. lblSave takes the same colour, but separately.
extern const std::span<const ControlRef> TagGroup;

} // namespace ui
