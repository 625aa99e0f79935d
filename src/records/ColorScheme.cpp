/*
 * Ties each of the four colour settings to its settings file, the MainState text loaded from it, a
 * fallback colour and a target, and applies one colour to that target's controls. Start-up walks
 * kColorSettings in order and calls ApplyColor once per setting.
 */
#include "records/ColorScheme.h"

#include "records/Settings.h"
#include "ui/frmPage1Groups.h"

namespace app {
using namespace records;

const std::array<ColorSetting, 4> kColorSettings{{
    {"BGColor", &MainState::BackColorSetting, kDefaultBackColor, ColorTarget::Background},
    {"txtBGColor", &MainState::TextBackColorSetting, kDefaultTextBackColor, ColorTarget::FieldBack},
    {"txtForColor", &MainState::TextForeColorSetting, kDefaultTextForeColor, ColorTarget::FieldFore},
    {"tagForColor", &MainState::LabelForeColorSetting, kDefaultLabelForeColor, ColorTarget::LabelFore},
}};

void ApplyColor(MainForm& f, ColorTarget target, forms::Color color, ColorPass pass) {
    const bool back = target == ColorTarget::Background || target == ColorTarget::FieldBack;
    // FieldBack and FieldFore share FieldGroup; the back flag alone decides which colour they set.
    std::span<const ui::ControlRef> group = target == ColorTarget::Background  ? ui::BackgroundGroup
                                            : target == ColorTarget::LabelFore ? ui::TagGroup
                                                                               : ui::FieldGroup;
    // Only the Background target also colours the window itself, before its controls.
    if (target == ColorTarget::Background) f.w.setBackColor(color);
    for (const auto& ref : group) {
        // From start-up or a command, lblSave takes the new background like the rest of its group.
        if (pass == ColorPass::Default && target == ColorTarget::Background && ref.name == "lblSave") continue;
        auto& control = f.ctl(ref.name, ref.index);
        back ? control.setBackColor(color) : control.setForeColor(color);
    }
    if (pass == ColorPass::Startup && target == ColorTarget::LabelFore) f.ctl("lblSave").setForeColor(color);
}

} // namespace app
