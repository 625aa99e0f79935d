#pragma once
// The program as a whole: the forms run time, the numbered files, the help
// system and the windows, wired together. The Qt program and the scenario
// driver both start it through here, each with its own dialogs and viewer.

#include "platform/clock/Clock.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Drives.h"
#include "platform/files/FileTable.h"
#include "app/Title.h"
#include "platform/forms/Application.h"
#include "platform/printer/Printer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class HelpSystem;
class HelpViewer;
} // namespace platform

namespace app {

struct ProgramSetup {
    std::string folder = ".";        // the current folder: data files live here
    std::string programFolder = "."; // where the program and its help file live
    platform::Dialogs* dialogs = nullptr;
    platform::HelpViewer* helpViewer = nullptr;
    // Where print jobs go; without one they are only recorded.
    platform::PrintSpooler* spooler = nullptr;
};

class MainWindow;

class Program {
public:
    explicit Program(const ProgramSetup& setup);
    ~Program();

    forms::Application& app() { return app_; }
    platform::FileTable& files() { return files_; }
    platform::Drives& drives() { return drives_; }
    platform::HelpSystem& help() { return *help_; }
    platform::Clock& clock() { return clock_; }
    platform::Printer& printer() { return printer_; }
    const std::string& programFolder() const { return programFolder_; }

    // Both ways to start first decide, once, whether the catalogue opens
    // read-only (app/ReadOnlyStart.h), before any window shows, and tell
    // the person why before anything can be clicked.
    // As a person starts it: the opener first.
    void start();
    // Loads and shows the main window directly, past the start-up windows
    // (the quick-start window that its load shows is put aside, as continue does).
    void startMain();

    forms::Window& mainWindow();
    // Shared state by its name (RecordCount, EditMode, ...), numbers as plain digits.
    std::optional<std::string> variable(std::string_view name) const;

private:
    // Decides once; what to tell the person about it, if anything.
    std::string decideReadOnly();

    forms::Application app_;
    platform::FileTable files_;
    platform::Clock clock_;
    platform::Printer printer_{clock_};
    platform::Drives drives_;
    std::unique_ptr<platform::HelpSystem> help_;
    std::string programFolder_;
    std::unique_ptr<MainWindow> main_;
    bool decided_ = false;
};

} // namespace app
