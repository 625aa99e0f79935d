#pragma once
// The one QApplication the Qt tests of this binary share, and answers for
// the modal dialogs they open.

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>

namespace qttest {

inline QApplication& ensureQtApp() {
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) return *running;
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    return *new QApplication(argc, argv);
}

// Runs `answer` on the next modal dialog once it is up (dialogs run their own
// event loop, so the answer comes from a timer).
template <class Dialog> void answerNextModal(std::function<void(Dialog&)> answer) {
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [answer, poll] {
        if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) answer(*d);
        else QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}

} // namespace qttest
