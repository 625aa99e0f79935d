/*
 * Wraps one piece of user input in a catch-all. Any exception it throws is written to the error
 * log and shown in a message box, and the caller gets false.
 */
#include "qtview/ModelBoundary.h"

#include "platform/dialogs/MsgBox.h"

#include <QtDebug>

#include <exception>
#include <string>

namespace qtview {

namespace {

void report(forms::Application& app, const std::string& what) noexcept {
    qCritical("Reelkeep: an error of the program stopped an input: %s", what.c_str());
    // The box can throw too. Because the function is noexcept, any exception escaping here would
    // terminate the program, so every failure of the box is swallowed.
    try {
        platform::MsgBox(app,
                         "An error in the program stopped what you asked for:\r\n" + what +
                             "\r\nThe program goes on.",
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    } catch (...) {
        // No box could be shown; the line written above is all there is.
    }
}

} // namespace

bool handToModel(forms::Application& app, const std::function<void()>& input) noexcept {
    try {
        input();
        return true;
    } catch (const std::exception& e) {
        report(app, e.what());
    } catch (...) {
        report(app, "an exception of unknown kind");
    }
    return false;
}

} // namespace qtview
