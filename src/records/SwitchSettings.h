#pragma once
// The Auto Save and Auto Sort switches: each a one-word file ("YES" or "NO")
// and a box on the main window that says which way it stands. Start-up shows
// the stored words; the Preference menu turns a switch.

#include "app/MainState.h"

#include <array>
#include <string>
#include <string_view>

namespace app {

struct SwitchSetting {
    std::string_view menu;
    std::string_view label; // in the Preference menu's question: " Auto Save"
    const char* file;
    std::string MainState::*setting;
    std::string_view box, onText, offText;
};

inline const std::array<SwitchSetting, 2> kSwitchSettings{{
    {"mnuAutoSave", " Auto Save", "AutoSave", &MainState::AutoSaveSetting, "txtAutoSave", "Auto Save On",
     "Auto Save Off"},
    {"mnuAutoSort", " Auto Sort", "AutoSort", &MainState::AutoSortSetting, "txtAutoSort", "Auto Sort On",
     "Auto Sort Off"},
}};

} // namespace app
