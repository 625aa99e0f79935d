#pragma once
// The whole program on a fresh temporary folder, with scripted dialogs, for
// tests of the main window that need more than a scenario can say.

#include "app/Program.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/forms/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() / ("reelkeep-unit-" + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        program_.reset();
        std::filesystem::remove_all(folder_);
    }
    void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    app::Program& start() {
        app::ProgramSetup setup;
        setup.folder = folder_.string();
        setup.programFolder = std::string(REELKEEP_SOURCE_DIR) + "/data";
        setup.dialogs = &dialogs;
        program_ = std::make_unique<app::Program>(setup);
        program_->startMain();
        return *program_;
    }
    forms::Window& main() { return program_->mainWindow(); }
    forms::Application& app() { return program_->app(); }
    std::string var(const char* name) { return program_->variable(name).value_or("?"); }

    platform::ScriptedDialogs dialogs;
    std::filesystem::path folder_;
    std::unique_ptr<app::Program> program_;
};
