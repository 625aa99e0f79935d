#pragma once
// The whole program on a fresh temporary folder, with scripted dialogs, for
// tests of the main window that need more than a scenario can say.

#include "app/Program.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/forms/Window.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class MainWindowTest : public ::testing::Test {
protected:
    void TearDown() override { program_.reset(); }
    void writeFile(const std::string& name, const std::string& bytes) { folder_.write(name, bytes); }
    // The program on the test's folder, answering through `answers` (a
    // second copy of the program has answers of its own).
    app::ProgramSetup setupFor(platform::ScriptedDialogs& answers) const {
        app::ProgramSetup setup;
        setup.folder = folder_.path().string();
        setup.programFolder = std::string(REELKEEP_SOURCE_DIR) + "/data";
        setup.dialogs = &answers;
        return setup;
    }
    app::Program& start() {
        program_ = std::make_unique<app::Program>(setupFor(dialogs));
        program_->startMain();
        return *program_;
    }
    forms::Window& main() { return program_->mainWindow(); }
    forms::Application& app() { return program_->app(); }
    std::string var(const char* name) { return program_->variable(name).value_or("?"); }

    // First, so that it goes last: the program holds files open in it.
    unittest::TempFolder folder_{"reelkeep-unit-"};
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<app::Program> program_;
};
