#pragma once
// One running scenario: a fresh empty folder, scripted dialogs, the program
// started in that folder, and file faults on request. Each command of the
// scenario language is a method here, so GoogleTest can drive the program
// the same way the runner does. A check that does not hold throws
// ScenarioFailure saying what was expected and what was found.
//
// After every action (start, click, pick, menu, type, key, close) a dialog
// shown with no answer queued fails at once, naming the dialog. finish()
// fails on what the scenario left open: message and input boxes no expect
// checked, answers never asked for, and no expect at all.

#include "ScenarioFolder.h"
#include "platform/clock/Clock.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "../unit/file_faults.h"
#include "platform/disk/Seam.h"
#include "platform/files/FileTable.h"
#include "platform/help/HelpSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {
class Program;
}
namespace forms {
class ModalLoop;
class Control;
class Window;
}

namespace scenario {

// The options of `expect msgbox`; an empty one is not checked.
struct MsgBoxExpectation {
    std::string text;
    std::optional<std::string> title;
    std::optional<platform::MsgIcon> icon;
    std::optional<platform::MsgButtons> buttons;
};

// Records what the help viewer was asked to show.
class RecordingHelpViewer : public platform::HelpViewer {
public:
    void showContents(const platform::HelpFile&) override { shown.push_back("contents"); }
    void showTopic(const platform::HelpFile&, int topic) override { shown.push_back("topic " + std::to_string(topic)); }
    void showError(const std::string& message) override { shown.push_back("error " + message); }
    std::vector<std::string> shown;
};

class ScenarioDriver {
public:
    ScenarioDriver();
    ~ScenarioDriver();
    ScenarioDriver(const ScenarioDriver&) = delete;
    ScenarioDriver& operator=(const ScenarioDriver&) = delete;

    const ScenarioFolder& folder() const { return folder_; }
    platform::ScriptedDialogs& dialogs() { return dialogs_; }
    const RecordingHelpViewer& helpViewer() const { return helpViewer_; }
    // Topics the program was asked for by F1, in order.
    const std::vector<int>& helpKeyTopics() const { return *helpKeyTopics_; }
    bool started() const { return program_ != nullptr; }
    // Runs on the program once it is built, before it starts: for tests that
    // add windows or procedures of their own.
    void setOnLaunch(std::function<void(app::Program&)> hook) { onLaunch_ = std::move(hook); }
    // The nested input loop the program runs while a procedure waits on a
    // modal window (the runner's: it runs the next commands).
    void setModalLoop(forms::ModalLoop* loop) { modalLoop_ = loop; }
    app::Program& program(); // fails when the program has not started

    // Set-up: files in the folder, before the start or at any time.
    void writeFile(const std::string& name, const std::string& content);
    void writeRecord(std::int64_t n, const std::vector<std::pair<std::string, std::string>>& fields);
    // The date and time of last change of a file, "MM-DD-YYYY HH:MM:SS".
    void touch(const std::string& name, const std::string& when);
    // Drive A: or B: holds a disk whose root is `folder` of the scenario's
    // folder (made at once), or (nullopt) no disk.
    void drive(char letter, const std::optional<std::string>& folder);

    // Actions, as a person gives them.
    void start();
    void startMain();
    void click(const std::string& control);
    void pick(const std::string& list, const std::string& item);
    void menu(const std::string& name);
    void type(const std::string& text);
    void key(const std::string& keyName);
    void close(const std::string& window);
    void dblclick(const std::string& control);

    // Answers for the dialogs to come, in order.
    void answerMessage(platform::MsgResult result);
    void answerInput(std::optional<std::string> text); // nullopt: Cancel
    void answerColor(std::optional<std::int32_t> color);
    void answerPrinter(bool ok);

    // From now on, reads (Call::Read) or writes (Call::Write) of file `name`
    // (any case, in any folder) fail as a failing device or a full disk would.
    void fault(platform::disk::Call call, const std::string& name);
    void clearFaults();
    // From now on the printer fails at the first item of a job.
    void faultPrint();
    // The program's clock stands at t from now on (also across a new start).
    void setClock(const platform::DateTime& t);

    // Expectations.
    void expectMessageBox(const MsgBoxExpectation& expected);
    void expectMessageBoxLike(const std::string& part);
    void expectInputBox(const std::string& prompt, const std::optional<std::string>& title);
    void expectText(const std::string& control, const std::string& text);
    void expectCaption(const std::string& name, const std::string& caption);
    void expectVisible(const std::string& name, bool visible);
    void expectEnabled(const std::string& name, bool enabled);
    // An option button selected, a check box ticked.
    void expectMarked(const std::string& name, bool marked);
    void expectFocus(const std::string& control);
    void expectItems(const std::string& list, const std::vector<std::string>& items);
    void expectVariable(const std::string& name, const std::string& value);
    void expectRecord(std::int64_t n, const std::string& field, const std::string& value);
    void expectFile(const std::string& name, const std::string& content);
    void expectNoFile(const std::string& name);
    void expectSize(const std::string& name, std::int64_t bytes);
    void expectBeeps(int count);
    void expectHelpId(int topic);
    void expectColor(const std::string& name, bool back, std::int32_t color);
    void expectLoaded(const std::string& window, bool loaded);
    void expectEnded();
    // Line `line` of page `page` of the last print job that ended, as a text
    // grid; bold and underline, when given, hold for all of its printed
    // characters (yes) or none (no).
    void expectPageLine(int page, int line, const std::string& text, std::optional<bool> bold,
                        std::optional<bool> underline);
    // Pages of the last print job that ended; 0 while none has.
    void expectPages(int count);

    int expectCount() const { return expects_; }
    // The end of the scenario: fails on unchecked boxes, unused answers, no expect.
    void finish();

private:
    void launch();                // builds the program in the folder
    void running();               // fails when not started or ended
    void reachable(forms::Window& w); // fails when a person cannot reach w
    // Fails when a person cannot reach c's window or cannot see c; `gesture`
    // says what they then cannot do ("click it").
    void reachable(const forms::Control& c, const std::string& gesture);
    void afterAction();           // after every action: the F1 hook, then checkAnswered()
    void checkAnswered();         // fails on a dialog shown with no answer
    void expecting() { ++expects_; }
    void watchHelpKey();
    platform::ShownDialog& nextUnchecked(platform::ShownDialog::Kind kind, const std::string& want,
                                         const std::string& text);

    ScenarioFolder folder_;
    platform::ScriptedDialogs dialogs_;
    RecordingHelpViewer helpViewer_;
    std::shared_ptr<std::vector<int>> helpKeyTopics_ = std::make_shared<std::vector<int>>();
    std::vector<std::pair<platform::disk::Call, std::string>> faults_;
    unittest::FileFaults faultSeam_; // fails the calls that faults_ names
    bool printFault_ = false;
    std::optional<platform::DateTime> clock_;
    std::vector<std::pair<char, std::optional<std::string>>> drives_; // as `drive` set them
    std::function<void(app::Program&)> onLaunch_;
    forms::ModalLoop* modalLoop_ = nullptr;
    std::unique_ptr<app::Program> program_;
    std::size_t dialogsSeen_ = 0; // shown dialogs already checked for an answer
    int answersQueued_ = 0;
    int expects_ = 0;
};

} // namespace scenario
