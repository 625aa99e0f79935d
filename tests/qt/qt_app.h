#pragma once
// The one QApplication of a Qt test binary, made on first use and kept to the
// end; headless unless the environment names a platform.

#include <QApplication>

namespace qttest {

inline QApplication& qtApp() {
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) return *running;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    return *new QApplication(argc, argv);
}

} // namespace qttest
