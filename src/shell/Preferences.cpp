#include "shell/Preferences.h"

#include "records/ColorScheme.h"
#include "records/ContextIDs.h"
#include "records/RecordCommands.h"
#include "records/SwitchSettings.h"
#include "shell/FlagFiles.h"

namespace shell {

namespace {

using app::ColorTarget;

constexpr const char* kSwitchKept = "the switch was not changed";
constexpr const char* kColourKept = "the colour was not changed";

void runSwitch(app::MainForm& f, const app::SwitchSetting& sw) {
    // Refused before the question, whose answer could not be kept.
    f.refuseIfReadOnly(kSwitchKept);
    const std::string name = "\"" + std::string(sw.label) + "\"";
    f.s.MessageText = "To activate " + name + " click (Y)  or to remove" + name + " click (N) ";
    const bool on = f.msg(f.s.MessageText, platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                          app::kAppTitle) == platform::MsgResult::Yes;
    const std::string word = on ? "YES" : "NO";
    // Stored first: a switch that cannot be saved stays as it was.
    if (!WriteWordOrTell(f, sw.file, word, kSwitchKept)) return;
    f.s.*sw.setting = word;
    f.box(sw.box).setText(std::string(on ? sw.onText : sw.offText));
}

// The dialog colour (CMDialog3.Color) passes to the group and to the file.
// The file is written first: a colour that cannot be saved is not applied.
bool applyAndStore(app::MainForm& f, const app::ColorSetting& setting, forms::Color color, app::ColorPass pass,
                   const std::string& what) {
    const std::string digits = std::to_string(color);
    if (!WriteWordOrTell(f, setting.file, digits, what)) return false;
    f.s.DialogColor = color;
    if (setting.target == ColorTarget::LabelFore) f.s.LabelForeColorSaved = digits;
    app::ApplyColor(f, setting.target, color, pass);
    return true;
}

void colorCommand(app::MainForm& f, ColorTarget target) {
    // Refused before the dialog, whose colour could not be kept.
    f.refuseIfReadOnly(kColourKept);
    // The dialog opens on the last colour applied; Cancel changes nothing.
    auto chosen = f.app.dialogs().chooseColor(f.s.DialogColor);
    if (!chosen) return;
    for (const auto& setting : app::kColorSettings)
        if (setting.target == target) applyAndStore(f, setting, *chosen, app::ColorPass::Command, kColourKept);
}

void mnudefault_Click(app::MainForm& f) {
    for (const auto& setting : app::kColorSettings)
        if (!applyAndStore(f, setting, setting.fallback, app::ColorPass::Default,
                           "the default colours were not put back"))
            return;
}

} // namespace

void wirePreferences(app::MainForm& f) {
    auto on = [&f](std::string_view menu, std::function<void()> body) {
        f.w.menu(menu).onClick() = [&f, body] { f.guarded(body); };
    };
    for (const auto& sw : app::kSwitchSettings) on(sw.menu, [&f, &sw] { runSwitch(f, sw); });
    on("mnuBGColors", [&f] { colorCommand(f, ColorTarget::Background); });
    on("mnuTxtBoxColor", [&f] { colorCommand(f, ColorTarget::FieldBack); });
    on("mnuTxtColor", [&f] { colorCommand(f, ColorTarget::FieldFore); });
    on("mnuMessColor", [&f] { colorCommand(f, ColorTarget::LabelFore); });
    on("mnudefault", [&f] { mnudefault_Click(f); });
    on("mnuHelp", [&f] { records::ShowHelp(f.help); });
}

} // namespace shell
