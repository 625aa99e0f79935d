#pragma once
// Plain value types of the forms model: control kinds, colours, fonts, keys.

#include <cstdint>
#include <string>
#include <string_view>

namespace forms {

enum class ControlKind {
    TextBox,
    Label,
    CommandButton,
    OptionButton,
    CheckBox,
    ListBox,
    Image,
    Toolbar, // a container; controls name it as their container
    PictureButton,
    DriveList,
    DirList,
    FileList,
};

const char* kindName(ControlKind);

// A colour value: red + 256 green + 65536 blue. Values with the top bit set
// (negative here) name a system colour by its index in the low byte, the way
// the run time stores them; the view resolves those from its palette.
using Color = std::int32_t;
inline constexpr Color kSystemColorBit = static_cast<Color>(0x80000000u);
inline constexpr Color kMenuBarColor = kSystemColorBit | 4;   // COLOR_MENU
inline constexpr Color kWindowColor = kSystemColorBit | 5;    // COLOR_WINDOW
inline constexpr Color kWindowTextColor = kSystemColorBit | 8;
inline constexpr Color kCaptionTextColor = kSystemColorBit | 9; // COLOR_CAPTIONTEXT
inline constexpr Color kButtonFaceColor = kSystemColorBit | 15;
inline constexpr Color kButtonTextColor = kSystemColorBit | 18;
inline constexpr Color kBlue = 16711680;
inline constexpr Color kWhite = 16777215;
inline constexpr Color kYellow = 65535;
inline constexpr Color kBlack = 0;
inline constexpr Color kRed = 255;
inline constexpr Color kLightGrey = 12632256; // RGB 192, 192, 192
inline bool isSystemColor(Color c) { return (c & kSystemColorBit) != 0; }

enum class Alignment { Left = 0, Right = 1, Center = 2 };

struct Font {
    std::string name; // empty: the window's default font
    double size = 8.25;
    bool bold = false;
    bool underline = false;
    bool italic = false;
    bool operator==(const Font&) const = default;
};

// Key codes as the run time numbers them (KeyDown/KeyUp); KeyPress carries
// the character code instead.
namespace key {
inline constexpr int Back = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Alt = 18,
                     Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36,
                     Left = 37, Up = 38, Right = 39, Down = 40, Delete = 46, F1 = 112;
}
// The access key of a caption: the letter after a single "&", upper-cased
// ("&&" shows an "&"); 0 for none. Controls and menu items share it.
char accessKeyOf(std::string_view caption);

// Shift state bits of KeyDown, KeyUp, MouseDown and MouseMove.
namespace shift {
inline constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}
// Mouse buttons.
namespace mouse {
inline constexpr int Left = 1, Right = 2, Middle = 4;
}

// Who moved the focus: code moves raise their LostFocus/GotFocus after the
// running procedure returns, user moves at once.
enum class FocusSource { Code, Keyboard, Mouse };

// Which property of a control changed, for the view.
enum class Prop {
    Text,
    Visible,
    Enabled,
    BackColor,
    ForeColor,
    Font,
    Alignment,
    Geometry,
    TabIndex,
    HelpId,
    Items,
    ListIndex,
    Value,
    Selection,
};

// Which property of a window changed, for the view. Front: the window became
// the active one, in front of the others.
enum class WindowProp { Caption, Visible, Loaded, BackColor, HelpId, Modal, Front };

} // namespace forms
