#include "ScenarioRunner.h"

#include "ScenarioCommands.h"
#include "ScenarioDriver.h"
#include "ScenarioFailure.h"
#include "ScenarioReport.h"
#include "platform/forms/Application.h"
#include "platform/forms/Window.h"

#include <cxxabi.h>
#include <cstdlib>
#include <functional>
#include <memory>
#include <typeinfo>

namespace scenario {

namespace {

std::string typeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

// Runs one command; the failure message, or "" when it held.
std::string attempt(ScenarioDriver& driver, const Command& command) {
    try {
        command.spec->run(driver, command.args);
        return "";
    } catch (const ScenarioFailure& f) {
        return f.what();
    } catch (const std::exception& e) {
        return "threw " + typeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        return "threw something that is not a std::exception";
    }
}

// Runs the scenario's commands in order, noting which command showed each
// dialog and queued each answer. It is the program's nested input loop too:
// a procedure that shows a window modal and waits for it runs the commands
// that follow, nested in it, until the window goes.
class CommandRun : public forms::ModalLoop {
public:
    CommandRun(ScenarioDriver& driver, const std::vector<Command>& commands) : driver_(driver), commands_(commands) {}

    // Runs the next commands while `more` holds and none has failed.
    void runWhile(const std::function<bool()>& more) {
        while (!failedAt && next_ < commands_.size() && more()) {
            const Command& command = commands_[next_++];
            std::string failure = attempt(driver_, command);
            while (showedDialog.size() < driver_.dialogs().shown().size()) showedDialog.push_back(&command);
            if (command.spec->name.starts_with("answer")) queuedAnswer.push_back(&command);
            if (!failure.empty() && !failedAt) {
                failedAt = &command;
                this->failure = failure;
            }
        }
    }

    void run(forms::Window& w) override {
        auto shown = [&w] { return w.loaded() && w.visible() && !w.app().ended(); };
        runWhile(shown);
        if (!failedAt && shown() && next_ > 0) {
            failedAt = &commands_[next_ - 1];
            failure = "the scenario ended while " + w.name() + " was shown modal and its caller waited for it";
        }
    }

    const Command* failedAt = nullptr;
    std::string failure;
    std::vector<const Command*> showedDialog; // by index of the shown dialog
    std::vector<const Command*> queuedAnswer; // by index of the answer queued

private:
    ScenarioDriver& driver_;
    const std::vector<Command>& commands_;
    std::size_t next_ = 0;
};

} // namespace

ScenarioResult runScenario(const Scenario& scenario, const std::string& path,
                           const std::function<void(app::Program&)>& onLaunch) {
    ScenarioResult result{scenario.name, true, {}};
    auto failAt = [&](int line, const std::string& source, const std::string& message) {
        result.passed = false;
        result.failure = formatFailure(path, line, source, message);
        return result;
    };
    std::unique_ptr<ScenarioDriver> driver;
    try {
        driver = std::make_unique<ScenarioDriver>();
    } catch (const std::exception& e) {
        return failAt(scenario.line, scenario.source, e.what());
    }
    driver->setOnLaunch(onLaunch);
    CommandRun run(*driver, scenario.commands);
    driver->setModalLoop(&run);
    run.runWhile([] { return true; });
    if (run.failedAt) return failAt(run.failedAt->line, run.failedAt->source, run.failure);
    try {
        driver->finish();
    } catch (const ScenarioFailure& f) {
        const Command* at = nullptr;
        if (f.dialogIndex >= 0 && f.dialogIndex < static_cast<int>(run.showedDialog.size()))
            at = run.showedDialog[f.dialogIndex];
        if (f.answerIndex >= 0 && f.answerIndex < static_cast<int>(run.queuedAnswer.size()))
            at = run.queuedAnswer[f.answerIndex];
        if (at) return failAt(at->line, at->source, f.what());
        return failAt(scenario.line, scenario.source, f.what());
    }
    return result;
}

} // namespace scenario
