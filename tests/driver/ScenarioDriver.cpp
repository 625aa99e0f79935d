/*
 * Carries out the scenario language's set-up steps and actions against an app::Program that the
 * driver builds in the scenario folder. Settings given at any time (drives, disk and print faults,
 * clock, modal loop, launch hook) are kept in the driver and replayed on every launch, and are
 * also handed straight to a program that is already built. Each action other than a start first
 * checks that the program runs and, for most, that a person could reach the target, then calls the
 * application's user-input method. afterAction then re-wraps the F1 hook and fails on a dialog
 * that showed with no queued answer. Answers are queued on the scripted dialogs in order and
 * counted.
 */
#include "ScenarioDriver.h"

#include "ControlLookup.h"
#include "DialogText.h"
#include "ScenarioFailure.h"
#include "ScenarioKeys.h"
#include "ScenarioText.h"
#include "app/Program.h"
#include "platform/forms/Application.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/Window.h"

#include "platform/clock/DateFormat.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>

#ifndef REELKEEP_SOURCE_DIR
#error "scenario_driver needs REELKEEP_SOURCE_DIR: the help file lives in its data folder"
#endif

namespace scenario {

namespace {

// Sizes must match first, then each letter is compared ignoring case, so a fault on "DATA.DAT"
// also hits "data.dat"; the cast to unsigned char keeps tolower defined for bytes above 127.
bool sameFileName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Stands between F1 and whatever the program does with it, noting the topic.
struct HelpKeyRecorder {
    // Shared with the driver's helpKeyTopics_, so topics recorded through a copy held by the
    // program stay readable after a restart.
    std::shared_ptr<std::vector<int>> topics;
    // The hook that was in place before this recorder; it is still called after recording, so F1
    // keeps doing what the program set up.
    std::function<void(int)> next;
    void operator()(int topic) const {
        topics->push_back(topic);
        if (next) next(topic);
    }
};

} // namespace

ScenarioDriver::ScenarioDriver() {
    // The predicate answers true when any pair in faults_ has the same call kind and a name equal
    // ignoring case; faults_ is read on each call, so faults added or cleared later count at once.
    faultSeam_.set([this](platform::disk::Call call, const std::string& name) {
        return std::any_of(faults_.begin(), faults_.end(),
                           [&](const auto& f) { return f.first == call && sameFileName(f.second, name); });
    });
}
ScenarioDriver::~ScenarioDriver() = default;

app::Program& ScenarioDriver::program() {
    // Throwing here means every expect that reaches the program through program() fails with this
    // message before any start.
    if (!program_) throw ScenarioFailure("the program has not started: start or start main comes first");
    return *program_;
}

void ScenarioDriver::writeFile(const std::string& name, const std::string& content) { folder_.writeFile(name, content); }

void ScenarioDriver::writeRecord(std::int64_t n, const std::vector<std::pair<std::string, std::string>>& fields) {
    folder_.writeRecord(n, fields);
}

void ScenarioDriver::touch(const std::string& name, const std::string& when) {
    // A text not in "MM-DD-YYYY HH:MM:SS" fails before the file is touched.
    auto time = platform::ParseDateTime(when);
    if (!time) throw ScenarioFailure("expected a date and time as \"MM-DD-YYYY HH:MM:SS\", found " + inQuotes(when));
    const std::string path = (folder_.path() / name).string();
    const std::time_t at = platform::TimeOf(*time);
    // Access and modification time are both set to the same moment, in whole seconds.
    const timespec times[2] = {{at, 0}, {at, 0}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        throw ScenarioFailure("cannot set the date of " + name + ": " + std::strerror(errno));
}

// A folder given is made under the scenario folder and becomes the disk's root; nullopt leaves the
// drive with no disk.
void ScenarioDriver::drive(char letter, const std::optional<std::string>& folder) {
    std::optional<std::string> root;
    if (folder) {
        auto path = folder_.path() / *folder;
        std::filesystem::create_directories(path);
        root = path.string();
    }
    // Kept so every later launch inserts the drive again, in the order `drive` gave them.
    drives_.emplace_back(letter, root);
    if (program_) program_->drives().insert(letter, root);
}

// ---- actions ----

void ScenarioDriver::launch() {
    // Starting again ends the running program without questions; the new
    // one starts in the same folder, its files as they are.
    if (program_) {
        program_->app().end();
        program_.reset();
    }
    // The program gets the scenario folder, the data folder under REELKEEP_SOURCE_DIR, and
    // pointers to the driver's dialogs and help viewer; program_ is declared after them, so it is
    // destroyed before they are.
    app::ProgramSetup setup{folder_.path().string(), std::string(REELKEEP_SOURCE_DIR) + "/data", &dialogs_, &helpViewer_};
    program_ = std::make_unique<app::Program>(setup);
    // The machine's own drives stay out of scenarios: no disk unless `drive` puts one in.
    for (char letter : {'A', 'B'}) program_->drives().insert(letter, std::nullopt);
    for (const auto& [letter, root] : drives_) program_->drives().insert(letter, root);
    program_->app().setModalLoop(modalLoop_);
    program_->printer().setFault(printFault_);
    if (clock_) program_->clock().set(*clock_);
    // The hook runs after every setting is applied and before start, so windows it adds are there
    // when the program starts.
    if (onLaunch_) onLaunch_(*program_);
    watchHelpKey();
}

void ScenarioDriver::start() {
    launch();
    // afterAction after the start makes a dialog shown during start-up with no answer fail at
    // once.
    program_->start();
    afterAction();
}

void ScenarioDriver::startMain() {
    launch();
    program_->startMain();
    afterAction();
}

void ScenarioDriver::running() {
    program();
    // An ended program fails every later action, though program() still works for expects.
    if (program_->app().ended()) throw ScenarioFailure("the program has ended");
}

// The model refuses input a person cannot give; the driver says why instead.
void ScenarioDriver::reachable(forms::Window& w) {
    if (!w.loaded() || !w.visible()) throw ScenarioFailure(w.name() + " is not shown");
    // A modal window other than w blocks w, so only the modal window itself or a window with no
    // modal one shown can be reached.
    if (forms::Window* modal = program_->app().modalWindow(); modal && modal != &w)
        throw ScenarioFailure(modal->name() + " is shown modal: a person cannot reach " + w.name());
}

void ScenarioDriver::watchHelpKey() {
    auto& hook = program_->app().onHelpKey();
    // The program may replace the hook during an action, so afterAction calls this again; the type
    // check wraps only a hook that is not already a recorder, so one F1 is never recorded twice.
    if (!hook.target<HelpKeyRecorder>()) hook = HelpKeyRecorder{helpKeyTopics_, hook};
}

void ScenarioDriver::afterAction() {
    if (program_) watchHelpKey();
    checkAnswered();
}

void ScenarioDriver::checkAnswered() {
    auto& shown = dialogs_.shown();
    while (dialogsSeen_ < shown.size()) {
        const auto& d = shown[dialogsSeen_];
        // dialogsSeen_ moves past a dialog before the throw, so each shown dialog is checked
        // exactly once, even when it fails.
        int index = static_cast<int>(dialogsSeen_++);
        if (!d.unanswered) continue;
        std::string why = describeDialog(d) + " showed with no answer queued; put " + answerHint(d) + " before this command";
        if (!dialogs_.pending().empty()) why += "; the next answer queued is " + describeAnswer(dialogs_.pending().front());
        ScenarioFailure failure(why);
        // The position of the dialog in shown() goes with the failure.
        failure.dialogIndex = index;
        throw failure;
    }
}

// Names the nearest hidden container; when none reports hidden, the control itself is named.
static std::string hiddenWhy(const forms::Control& c) {
    if (!c.visible()) return c.displayName() + " is hidden";
    for (const forms::Control* box = c.container(); box; box = box->container())
        if (!box->visible()) return c.displayName() + " is inside " + box->displayName() + ", which is hidden";
    return c.displayName() + " is hidden";
}

void ScenarioDriver::reachable(const forms::Control& c, const std::string& gesture) {
    reachable(c.window());
    if (!c.effectivelyVisible()) throw ScenarioFailure(hiddenWhy(c) + ": a person cannot " + gesture);
}

void ScenarioDriver::click(const std::string& name) {
    running();
    forms::Control& c = findControl(*program_, name);
    reachable(c, "click it");
    program_->app().userClick(c);
    afterAction();
}

void ScenarioDriver::pick(const std::string& name, const std::string& item) {
    running();
    forms::ListBox& list = findList(*program_, name);
    reachable(list, "pick from it");
    const auto& items = list.items();
    auto it = std::find(items.begin(), items.end(), item);
    // The message lists at most 12 items and counts the rest (15 items give 12 and "and 3 more"),
    // then names every item differenceHint finds close to the one asked for.
    if (it == items.end()) {
        std::string why = "no item " + inQuotes(item) + " in " + name;
        if (items.empty()) throw ScenarioFailure(why + ", which is empty");
        why += "; its items:";
        for (std::size_t i = 0; i < items.size() && i < 12; ++i) why += " " + inQuotes(items[i]);
        if (items.size() > 12) why += " and " + std::to_string(items.size() - 12) + " more";
        for (const auto& candidate : items)
            if (std::string hint = differenceHint(item, candidate); hint.starts_with(" (they differ "))
                why += "; " + inQuotes(candidate) + " is near:" + hint;
        throw ScenarioFailure(why);
    }
    // The pick goes by position, so the first of equal items is chosen.
    program_->app().userPickItem(list, static_cast<int>(it - items.begin()));
    afterAction();
}

void ScenarioDriver::menu(const std::string& name) {
    running();
    forms::MenuItem& m = findMenu(*program_, name);
    reachable(m.window());
    // The item and each parent menu up the chain must be visible; the first hidden one is named.
    for (const forms::MenuItem* up = &m; up; up = up->parent())
        if (!up->visible()) throw ScenarioFailure(up->name() + " is hidden: a person cannot choose " + name);
    program_->app().userMenu(m);
    afterAction();
}

static forms::Control& focusedFor(app::Program& p, const std::string& what) {
    forms::Control* c = p.app().focusedControl();
    if (!c) throw ScenarioFailure("no control has the focus to take " + what);
    return *c;
}

void ScenarioDriver::type(const std::string& text) {
    running();
    // Typed text goes to the focused control, so that control's window must be reachable.
    reachable(focusedFor(*program_, "the typing").window());
    program_->app().userType(text);
    afterAction();
}

void ScenarioDriver::key(const std::string& name) {
    running();
    auto stroke = parseKey(name);
    if (!stroke) throw ScenarioFailure("unknown key " + name + didYouMean(name, keyNames()));
    // A key that yields a character is typed like `type`; other keys go as a key code with shift
    // and no reachability check.
    if (stroke->typed) {
        reachable(focusedFor(*program_, "the key " + name).window());
        program_->app().userType(std::string(1, stroke->typed));
    } else {
        program_->app().userKey(stroke->keyCode, stroke->shift);
    }
    afterAction();
}

void ScenarioDriver::dblclick(const std::string& name) {
    running();
    forms::Control& c = findControl(*program_, name);
    reachable(c, "double-click it");
    program_->app().userDblClick(c);
    afterAction();
}

void ScenarioDriver::close(const std::string& name) {
    running();
    forms::Window& w = findWindow(*program_, name);
    reachable(w);
    program_->app().userClose(w);
    afterAction();
}

// ---- answers and faults ----

void ScenarioDriver::answerMessage(platform::MsgResult result) {
    dialogs_.queueMsg(result);
    // Each kind of answer adds to the same count.
    ++answersQueued_;
}

void ScenarioDriver::answerInput(std::optional<std::string> text) {
    // nullopt queues a Cancel instead of text.
    text ? dialogs_.queueInput(*text) : dialogs_.queueInputCancel();
    ++answersQueued_;
}

void ScenarioDriver::answerColor(std::optional<std::int32_t> color) {
    // nullopt queues a Cancel of the colour dialog.
    color ? dialogs_.queueColor(*color) : dialogs_.queueColorCancel();
    ++answersQueued_;
}

void ScenarioDriver::answerPrinter(bool ok) {
    dialogs_.queuePrinter(ok);
    ++answersQueued_;
}

// A repeated fault matches the same calls, so it changes nothing.
void ScenarioDriver::fault(platform::disk::Call call, const std::string& name) { faults_.emplace_back(call, name); }

// Clears disk faults and the print fault together, in the driver and in a running program.
void ScenarioDriver::clearFaults() {
    faults_.clear();
    printFault_ = false;
    if (program_) program_->printer().setFault(false);
}

void ScenarioDriver::faultPrint() {
    printFault_ = true;
    if (program_) program_->printer().setFault(true);
}

void ScenarioDriver::setClock(const platform::DateTime& t) {
    // Kept so that each later launch sets the clock again.
    clock_ = t;
    if (program_) program_->clock().set(t);
}

} // namespace scenario
