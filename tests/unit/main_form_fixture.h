#pragma once
// The main window alone, without the start-up, over a temporary folder of
// its own with scripted dialogs: a test lays out the folder's files, then
// opens the window on them and sets its state directly.

#include "app/MainForm.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/files/FileTable.h"
#include "platform/forms/Application.h"
#include "platform/help/HelpSystem.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class MainFormTest : public ::testing::Test {
protected:
    explicit MainFormTest(const std::string& folderPrefix) : folder_(folderPrefix) {}

    void write(const std::string& name, const std::string& bytes) { folder_.write(name, bytes); }
    void openForm() {
        files_ = std::make_unique<platform::FileTable>(folder_.path().string());
        app_.setDialogs(&dialogs_);
        form_ = std::make_unique<app::MainForm>(app_, *files_, help_, folder_.path().string());
        form_->w.show();
    }
    void TearDown() override {
        form_.reset();
        files_.reset();
    }

    // First, so that it goes last: the form and the file table hold files
    // open in it.
    unittest::TempFolder folder_;
    forms::Application app_{"Reelkeep Vantor Edition"};
    platform::ScriptedDialogs dialogs_;
    platform::HelpSystem help_;
    std::unique_ptr<platform::FileTable> files_;
    std::unique_ptr<app::MainForm> form_;
};
