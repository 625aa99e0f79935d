#pragma once
// The one QApplication of a Qt test binary, made on first use and kept to the
// end (headless unless the environment names a platform) with the program's
// style, and answers for the modal dialogs the tests open.

#include "qtview/DeferredIconStyle.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace qttest {

inline QApplication& qtApp() {
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) return *running;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    qtview::DeferredIconStyle::install();
    return *app;
}

// Runs `answer` on the next modal dialog of type Dialog once it is up
// (dialogs run their own event loop, so the answer comes from a timer that
// looks again until the dialog shows). The timer owns the answer, so nothing
// outlives the dialog it was meant for.
template <class Dialog> void answerNextModal(std::function<void(Dialog&)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start();
}

} // namespace qttest
