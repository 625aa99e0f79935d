#include "app/MainForm.h"

#include "platform/ScopeGuard.h"
#include "platform/dialogs/MsgBox.h"
#include "ui/frmPage1.h"

#include <optional>

namespace app {

MainForm::MainForm(forms::Application& a, platform::FileTable& f, platform::HelpSystem& h, std::string folder)
    : app(a), files(f), help(h), programFolder(std::move(folder)), w(a.addWindow(ui::frmPage1Def())) {
    installBrowseServices(*this);
    wireStartup(*this);
    wirePages(*this);
    wireHelpTopics(*this);
    wireRecordCommands(*this);
    wireFields(*this);
}

forms::TextBox& MainForm::recordBox(std::string_view name) const {
    if (name.starts_with("txtStar")) return box(name, name == "txtStar1" ? 0 : 1);
    return box(name);
}

platform::MsgResult MainForm::msg(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                                  const std::string& title) {
    return platform::MsgBox(app, text, buttons, icon, title);
}

void MainForm::beep() { platform::Beep(app); }

void MainForm::guarded(const std::function<void()>& procedure) {
    if (depth_ > 0) {
        procedure();
        return;
    }
    std::optional<std::string> failed;
    {
        // Back to 0 however the procedure ends: an exception of another kind
        // than a file error passes on, and the next procedure must still be
        // the outermost one that tells its file errors.
        platform::ValueFor<int> nested(depth_, 1);
        try {
            procedure();
        } catch (const FileError& e) {
            failed = e.what();
        }
    }
    // The catalogue turns read-only mid-run when its file was replaced or
    // moved under it: the title says so from then on, as after such a start.
    if (files.madeReadOnly()) w.setTitleNote(" (read-only)");
    if (failed) notice(*failed);
}

void MainForm::refuseIfReadOnly(const std::string& what) const {
    if (auto refused = files.readOnlyRefusal(what); !refused) throw FileError(refused.message);
}

void MainForm::editGuardNotice(const std::string& title) { notice("Hit edit to change.", title); }

} // namespace app
