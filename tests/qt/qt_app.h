#pragma once
// The one QApplication the Qt tests of this binary share.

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
