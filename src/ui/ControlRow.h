#pragma once
// One row of a small window's control table, turned into a ControlDef. The
// tables of the small windows read like their designs: name, kind, caption,
// place, font, colours, tab order.

#include "platform/forms/WindowDef.h"

#include <span>
#include <string_view>
#include <vector>

namespace ui {

struct Place {
    int left, top, width, height; // twips
};

struct ControlRow {
    std::string_view name;
    forms::ControlKind kind;
    std::string_view text;
    Place at;
    int tabIndex = -1;
    std::string_view fontName = {};
    double fontSize = 8.25;
    bool bold = false;
    forms::Color fore = forms::kDefaultColor;
    forms::Color back = forms::kDefaultColor;
    forms::Alignment alignment = forms::Alignment::Left;
    std::string_view picture = {};
    bool visible = true;
    bool enabled = true;
};

inline forms::ControlDef toDef(const ControlRow& r) {
    forms::ControlDef d;
    d.name = r.name;
    d.kind = r.kind;
    d.text = r.text;
    d.left = r.at.left;
    d.top = r.at.top;
    d.width = r.at.width;
    d.height = r.at.height;
    d.tabIndex = r.tabIndex;
    d.tabStop = r.tabIndex >= 0;
    d.font = forms::Font{std::string(r.fontName), r.fontSize, r.bold};
    d.foreColor = r.fore;
    d.backColor = r.back;
    d.alignment = r.alignment;
    d.picture = r.picture;
    d.visible = r.visible;
    d.enabled = r.enabled;
    return d;
}

inline std::vector<forms::ControlDef> toDefs(std::span<const ControlRow> rows) {
    std::vector<forms::ControlDef> out;
    for (const auto& r : rows) out.push_back(toDef(r));
    return out;
}

} // namespace ui
