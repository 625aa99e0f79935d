#pragma once
// The main window alone, on a fresh temporary folder with scripted dialogs,
// so that a test can put it into any mode directly, including the entry
// held open without the edit flag, and look at what no scenario can see.

#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/files/FileTable.h"
#include "platform/forms/Application.h"
#include "platform/help/HelpSystem.h"
#include "app/MainForm.h"
#include "temp_folder.h"

#include <string>
#include <string_view>
#include <vector>

namespace fieldstest {

struct Mode {
    const char* name;
    int editMode, newRecordMode;
};
inline constexpr Mode kBrowsing{"browsing", 0, 0};
inline constexpr Mode kEditing{"editing", 1, 0};
inline constexpr Mode kEntering{"entering", 1, 1};
inline constexpr Mode kHeldOpen{"held open", 0, 1};

class FieldsForm {
public:
    FieldsForm() : folder("reelkeep-fields-"), app("Reelkeep Vantor Edition"), files(folder.path().string()),
                   form(app, files, help, std::string(REELKEEP_SOURCE_DIR) + "/data") {
        app.setDialogs(&dialogs);
        form.w.show();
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

    // First, so that it goes last: the form and the file table hold files
    // open in it.
    unittest::TempFolder folder;
    platform::ScriptedDialogs dialogs;
    forms::Application app;
    platform::FileTable files;
    platform::HelpSystem help;
    app::MainForm form;
};

} // namespace fieldstest
