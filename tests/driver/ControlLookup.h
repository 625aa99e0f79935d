#pragma once
// Finding what a scenario names: a control (NAME or NAME(i)) in the main
// window first, then in the other loaded windows; a window by its name; a
// menu item in any window. A name that finds nothing fails with the near
// miss: a similar name, the window that is not loaded, the array element
// that is missing.

#include "platform/forms/Forward.h"

#include <string>
#include <string_view>
#include <vector>

namespace app {
class Program;
}

namespace scenario {

struct ControlName {
    std::string name;
    int index = -1;
};
// "Text1(5)" -> {"Text1", 5}; "txtTitle" -> {"txtTitle", -1}.
ControlName splitControlName(std::string_view text);

// The main window, then the other windows in the order they were added.
std::vector<forms::Window*> windowsMainFirst(app::Program& program);

forms::Control& findControl(app::Program& program, std::string_view name);
// A list box, or a kind derived from one (the drive, folder and file lists).
forms::ListBox& findList(app::Program& program, std::string_view name);
forms::Window& findWindow(app::Program& program, std::string_view name);
forms::MenuItem& findMenu(app::Program& program, std::string_view name);

// Exactly one of the three is set.
struct Named {
    forms::Window* window = nullptr;
    forms::Control* control = nullptr;
    forms::MenuItem* menu = nullptr;
};
// A window, control or menu item by name, in that order.
Named findNamed(app::Program& program, std::string_view name);

} // namespace scenario
