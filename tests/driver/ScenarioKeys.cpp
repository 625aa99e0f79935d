/*
 * Maps the key names in scenario files to key strokes for the forms layer. parseKey tries the
 * named table first, then Alt with one letter, then a single letter or digit. keyNames returns the
 * table's names, which are used for hints.
 */
#include "ScenarioKeys.h"

#include "platform/forms/Types.h"

#include <array>
#include <cctype>

namespace scenario {

namespace {
struct NamedKey {
    std::string_view name;
    int keyCode;
    int shift;
};
namespace key = forms::key;
// parseKey skips any entry whose key code is 0, so the Alt+<letter> entry only ever appears
// through keyNames. Ctrl+A uses the character 'A' itself as its key code.
constexpr std::array<NamedKey, 22> kNamedKeys = {{
    {"Tab", key::Tab, 0},       {"Shift+Tab", key::Tab, forms::shift::Shift},
    {"Enter", key::Enter, 0},   {"Escape", key::Escape, 0},
    {"Up", key::Up, 0},         {"Down", key::Down, 0},
    {"Left", key::Left, 0},     {"Right", key::Right, 0},
    {"Home", key::Home, 0},     {"End", key::End, 0},
    {"PageUp", key::PageUp, 0}, {"PageDown", key::PageDown, 0},
    {"Space", key::Space, 0},   {"Back", key::Back, 0},
    {"Delete", key::Delete, 0}, {"F1", key::F1, 0},
    {"Shift+Left", key::Left, forms::shift::Shift},
    {"Shift+Right", key::Right, forms::shift::Shift},
    {"Shift+Home", key::Home, forms::shift::Shift},
    {"Shift+End", key::End, forms::shift::Shift},
    {"Ctrl+A", 'A', forms::shift::Ctrl},
    {"Alt+<letter>", 0, 0}, // listed for hints only
}};
} // namespace

std::optional<KeyStroke> parseKey(std::string_view name) {
    for (const auto& k : kNamedKeys)
        if (k.keyCode != 0 && k.name == name) return KeyStroke{k.keyCode, k.shift, 0};
    // "Alt+x" is exactly five characters long. The letter is uppercased, so "Alt+f" gives key code
    // 'F' with the Alt shift state.
    if (name.size() == 5 && name.substr(0, 4) == "Alt+" && std::isalpha(static_cast<unsigned char>(name[4])))
        return KeyStroke{std::toupper(static_cast<unsigned char>(name[4])), forms::shift::Alt, 0};
    // The uppercase character becomes the key code and the original character is kept as typed, so
    // "a" gives key code 'A' and typed 'a'. A digit is unchanged by toupper.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return KeyStroke{std::toupper(static_cast<unsigned char>(name[0])), 0, name[0]};
    return std::nullopt;
}

std::vector<std::string> keyNames() {
    std::vector<std::string> out;
    for (const auto& k : kNamedKeys) out.emplace_back(k.name);
    return out;
}

} // namespace scenario
