#include "app/Program.h"

#include "platform/forms/Window.h"

namespace platform {
class HelpSystem {};
} // namespace platform

namespace app {

namespace {
// Stands in for the main window until its definition is wired in.
const forms::ControlDef kPlaceholderControls[] = {
    {.name = "txtTitle", .kind = forms::ControlKind::TextBox, .left = 1680, .top = 1020, .width = 5175, .height = 405, .tabIndex = 0},
    {.name = "cmdSave", .kind = forms::ControlKind::CommandButton, .text = "&Save", .left = 2880, .top = 0, .width = 735, .height = 495, .tabIndex = 1},
    {.name = "lblHead", .kind = forms::ControlKind::Label, .left = 0, .top = 6600, .width = 8535, .height = 375, .tabIndex = 2},
};
const forms::WindowDef kPlaceholder{.name = "frmPage1", .caption = "Reelkeep", .width = 8655, .height = 7200,
                                    .backColor = forms::kBlue, .helpId = 10, .controls = kPlaceholderControls};
} // namespace

class MainWindow {
public:
    explicit MainWindow(Program& p) : window(p.app().addWindow(kPlaceholder)) {}
    forms::Window& window;
};

Program::Program(const ProgramSetup& setup)
    : app_(kAppTitle), files_(setup.folder), programFolder_(setup.programFolder) {
    app_.setDialogs(setup.dialogs);
    app_.addEndHook([this] { files_.closeAll(); });
    main_ = std::make_unique<MainWindow>(*this);
}

Program::~Program() = default;

void Program::start() { startMain(); }

void Program::startMain() { main_->window.show(); }

forms::Window& Program::mainWindow() { return main_->window; }

std::optional<std::string> Program::variable(std::string_view) const { return std::nullopt; }

} // namespace app
