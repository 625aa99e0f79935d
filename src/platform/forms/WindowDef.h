#pragma once
// A window as designed: the data from which Window builds its controls and
// menus. The window definitions in src/ui are tables of these.

#include "platform/forms/Types.h"

#include <span>
#include <string_view>

namespace forms {

inline constexpr Color kDefaultColor = -1; // "as the kind draws it by default"

struct ControlDef {
    std::string_view name;
    int index = -1; // element of a control array, -1 for a plain control
    ControlKind kind = ControlKind::Label;
    std::string_view text;      // Text of a text box, Caption of the rest
    int left = 0, top = 0, width = 0, height = 0; // twips, in the container
    Font font;                  // name empty: the window's default font
    Color backColor = kDefaultColor;
    Color foreColor = kDefaultColor;
    Alignment alignment = Alignment::Left;
    int tabIndex = -1;
    int helpId = 0;
    bool tabStop = true;
    bool visible = true;
    bool enabled = true;
    std::string_view container; // empty: the window; else a Toolbar's name
    bool sorted = false;        // list boxes
    bool multiLine = false;     // text boxes
    bool cancelButton = false;  // command button answering Escape
    bool transparent = false;   // labels: no background of their own drawn (BackStyle 0)
    // Images and picture buttons: the name of the picture the view draws on
    // them. Pictures carry no behaviour.
    std::string_view picture;
};

struct MenuDef {
    int level = 1; // 1: on the menu bar; 2: in a level-1 menu; 3: in a level-2 item
    std::string_view name;
    std::string_view caption;
    int helpId = 0;
};

// Controls are listed topmost first: where two overlap, the earlier one is
// drawn above the later one.
struct WindowDef {
    std::string_view name;
    std::string_view caption;
    int width = 0, height = 0; // client area, twips
    Color backColor = kDefaultColor;
    int helpId = 0;
    Font font; // the window's default font
    std::span<const ControlDef> controls;
    std::span<const MenuDef> menus;
    std::string_view picture; // drawn over the whole client area, under the controls
};

} // namespace forms
