/*
 * Builds the whole program: Program owns the forms run time, the file table, the clock, the
 * printer, the drives and the help system. MainWindow owns the MainForm and wires the browse,
 * report and shell areas onto it after MainForm's constructor has wired its own. Both start and
 * startMain go through decideReadOnly, which decides only once.
 */
#include "app/Program.h"

#include "platform/forms/Window.h"
#include "platform/help/HelpSystem.h"
#include "browse/AutoSaveSort.h"
#include "browse/FieldSearch.h"
#include "browse/GoTo.h"
#include "browse/ListViews.h"
#include "browse/SortRun.h"
#include "reports/Reports.h"
#include "app/MainForm.h"
#include "app/ReadOnlyStart.h"
#include "shell/FloppyCopy.h"
#include "shell/Preferences.h"
#include "shell/StartupWindows.h"

namespace app {

class MainWindow {
public:
    MainWindow(Program& p) : form(p.app(), p.files(), p.help(), p.programFolder()) {
        browse::wireSortCommands(form);
        browse::installAutoSaveAndSort(form);
        browse::wireFieldSearches(form);
        browse::wireGoToCommands(form);
        browse::wireListViews(form);
        reports::wireReports(form, p.printer());
        shell::wirePreferences(form);
        shell::addStartupWindows(form);
        copy = shell::addCopyWindow(form, p.drives());
    }
    app::MainForm form;
    std::shared_ptr<shell::CopyWindow> copy;
};

// Members are built in declaration order, so clock_ exists before printer_ takes it.
Program::Program(const ProgramSetup& setup)
    : app_(kAppTitle), files_(setup.folder), help_(std::make_unique<platform::HelpSystem>()),
      programFolder_(setup.programFolder) {
    app_.setDialogs(setup.dialogs);
    help_->setViewer(setup.helpViewer);
    printer_.setSpooler(setup.spooler);
    // Every numbered file is closed when the application ends.
    app_.addEndHook([this] { files_.closeAll(); });
    app_.onHelpKey() = [this](int topic) { help_->topic(topic); };
    // Built last, after the dialogs, viewer and spooler are set, because MainWindow reads
    // Program's accessors.
    main_ = std::make_unique<MainWindow>(*this);
}

Program::~Program() = default;

// On a second call decided_ makes it return an empty text, so the read-only reason is told only
// once.
std::string Program::decideReadOnly() {
    if (decided_) return {};
    decided_ = true;
    return DecideReadOnly(main_->form);
}

void Program::start() {
    const std::string readOnly = decideReadOnly();
    app_.window("frmOpener").show();
    // Told over the first window, before the person can touch anything.
    if (!readOnly.empty()) main_->form.notice(readOnly);
}

void Program::startMain() {
    // Told before the main window loads and shows its first record.
    if (const std::string readOnly = decideReadOnly(); !readOnly.empty()) main_->form.notice(readOnly);
    auto& main = main_->form.w;
    main.show();
    // Straight to the main window, as a person who has clicked continue:
    // the quick-start window that the load may show steps aside.
    if (auto* quick = app_.findWindow("frmQuickStart"); quick && quick->visible()) {
        quick->hide();
        main.show();
    }
}

forms::Window& Program::mainWindow() { return main_->form.w; }

std::optional<std::string> Program::variable(std::string_view name) const { return main_->form.s.lookup(name); }

} // namespace app
