#pragma once
// Key names of the `key` command: the named keys, Shift+Tab, Alt+<letter>,
// and single letters or digits, which are typed as that character.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

struct KeyStroke {
    int keyCode = 0;
    int shift = 0;
    char typed = 0; // a letter or digit: typed as the character (KeyDown, KeyPress, KeyUp)
};

std::optional<KeyStroke> parseKey(std::string_view name);
// The names, for "did you mean" hints.
std::vector<std::string> keyNames();

} // namespace scenario
