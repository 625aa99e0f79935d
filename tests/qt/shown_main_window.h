#pragma once
// The program started on its main window in a folder of its own, drawn by
// the Qt view, with scripted dialogs: for tests of what a person sees.

#include "app/Program.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/forms/Window.h"
#include "qtview/QtView.h"
#include "../unit/temp_folder.h"
#include "qt_app.h"

#include <optional>
#include <string>

namespace qttest {

struct ShownMainWindow {
    // `catalogue`: the bytes of "Movkem.Dat"; empty for no file.
    explicit ShownMainWindow(const std::string& catalogue = {}) {
        qtApp();
        if (!catalogue.empty()) folder.write("Movkem.Dat", catalogue);
        folder.write("Fo1", "NO\r\n"); // no quick-start window in front
        program.emplace(app::ProgramSetup{.folder = folder.path().string(), .programFolder = ".",
                                          .dialogs = &dialogs});
        view.emplace(program->app());
        view->setExitOnEnd(false);
        program->startMain();
        QApplication::processEvents();
    }
    ~ShownMainWindow() {
        view.reset();
        program.reset();
    }

    forms::Window& w() { return program->mainWindow(); }
    forms::Application& app() { return program->app(); }

    unittest::TempFolder folder{"reelkeep-qt-"};
    platform::ScriptedDialogs dialogs;
    std::optional<app::Program> program;
    std::optional<qtview::QtView> view;
};

} // namespace qttest
