// reelkeep-empty-window: the least a Qt program does to show a window, and
// out again once it is painted. The start-up benchmark measures Reelkeep
// against it.
#include "qtview/QuitOnFirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const qtview::QuitOnFirstPaint quit;
    QWidget window;
    window.resize(577, 500);
    window.show();
    return QApplication::exec();
}
