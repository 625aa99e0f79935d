#pragma once
// Event procedures that only write down that they ran, for the tests of
// which procedures a gesture runs and in what order.

#include "platform/forms/MenuItem.h"
#include "platform/forms/Window.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace formstest {

// Every control's Click, Change, GotFocus, LostFocus, KeyPress (with its
// key) and MouseDown append "name.Event" to `log`, as does the Click of
// each menu item of `menus`.
inline void LogEvents(forms::Window& w, std::vector<std::string>& log, std::initializer_list<const char*> menus) {
    for (auto& c : w.controls()) {
        const std::string n = c->displayName();
        auto& e = c->events();
        e.click = [&log, n](int) { log.push_back(n + ".Click"); };
        e.change = [&log, n](int) { log.push_back(n + ".Change"); };
        e.gotFocus = [&log, n](int) { log.push_back(n + ".GotFocus"); };
        e.lostFocus = [&log, n](int) { log.push_back(n + ".LostFocus"); };
        e.keyPress = [&log, n](int, int& k) { log.push_back(n + ".KeyPress " + std::to_string(k)); };
        e.mouseDown = [&log, n](int, int, int, int, int) { log.push_back(n + ".MouseDown"); };
    }
    for (const char* menu : menus) {
        const std::string n = menu;
        w.menu(menu).onClick() = [&log, n] { log.push_back(n + ".Click"); };
    }
}

} // namespace formstest
