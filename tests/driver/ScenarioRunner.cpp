#include "ScenarioRunner.h"

#include "ScenarioCommands.h"
#include "ScenarioDriver.h"
#include "ScenarioFailure.h"
#include "ScenarioReport.h"

#include <cxxabi.h>
#include <cstdlib>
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
    std::vector<const Command*> showedDialog; // by index of the shown dialog
    std::vector<const Command*> queuedAnswer; // by index of the answer queued
    for (const Command& command : scenario.commands) {
        std::string failure = attempt(*driver, command);
        while (showedDialog.size() < driver->dialogs().shown().size()) showedDialog.push_back(&command);
        if (command.spec->name.starts_with("answer")) queuedAnswer.push_back(&command);
        if (!failure.empty()) return failAt(command.line, command.source, failure);
    }
    try {
        driver->finish();
    } catch (const ScenarioFailure& f) {
        const Command* at = nullptr;
        if (f.dialogIndex >= 0 && f.dialogIndex < static_cast<int>(showedDialog.size())) at = showedDialog[f.dialogIndex];
        if (f.answerIndex >= 0 && f.answerIndex < static_cast<int>(queuedAnswer.size())) at = queuedAnswer[f.answerIndex];
        if (at) return failAt(at->line, at->source, f.what());
        return failAt(scenario.line, scenario.source, f.what());
    }
    return result;
}

} // namespace scenario
