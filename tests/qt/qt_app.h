#pragma once
// The one QApplication of the Qt test binary, made on first use.

#include <QApplication>

namespace qttest {

inline QApplication& ensureQtApp() {
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) return *running;
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    return *new QApplication(argc, argv);
}

} // namespace qttest
