#pragma once
// The main window alone, on a fresh temporary folder with scripted dialogs,
// so that a test can put it into any mode directly, including the entry
// held open without the edit flag, and look at what no scenario can see.

#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/files/FileTable.h"
#include "platform/forms/Application.h"
#include "platform/help/HelpSystem.h"
#include "records/MainForm.h"

#include <filesystem>
#include <random>
#include <string>

namespace fieldstest {

struct Mode {
    const char* name;
    int editMode, newRecordMode;
};
inline constexpr Mode kBrowsing{"browsing", 0, 0};
inline constexpr Mode kEditing{"editing", 1, 0};
inline constexpr Mode kEntering{"entering", 1, 1};
inline constexpr Mode kHeldOpen{"held open", 0, 1};

inline std::filesystem::path freshFolder() {
    std::random_device rd;
    auto folder = std::filesystem::temp_directory_path() / ("reelkeep-fields-" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    return folder;
}

class FieldsForm {
public:
    FieldsForm() : folder(freshFolder()), app("Reelkeep Vantor Edition"), files(folder.string()),
                   form(app, files, help, std::string(REELKEEP_SOURCE_DIR) + "/data") {
        app.setDialogs(&dialogs);
        form.w.show();
    }
    ~FieldsForm() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Puts the window into a mode as New or Edit would leave it.
    void setMode(const Mode& m) {
        form.s.EditMode = m.editMode;
        form.s.NewRecordMode = m.newRecordMode;
        form.s.EntryStep = m.newRecordMode;
    }
    void showPage2() {
        app.raise([this] { form.optnoteson_Click(); });
    }
    forms::Control& box(std::string_view name) { return *form.w.array(name).front(); }
    forms::Control* focused() { return form.w.focused(); }
    // Titles of the message boxes shown since the last call.
    std::vector<std::string> noticeTitles() {
        std::vector<std::string> titles;
        for (auto& d : dialogs.shown()) titles.push_back(d.title);
        dialogs.shown().clear();
        return titles;
    }

    std::filesystem::path folder;
    platform::ScriptedDialogs dialogs;
    forms::Application app;
    platform::FileTable files;
    platform::HelpSystem help;
    records::MainForm form;
};

} // namespace fieldstest
