/*
 * Finds the top-level widget tagged with this model window and draws it off screen, polished first
 * so its style applies.
 */
#include "qtview/Grab.h"

#include "qtview/WindowTag.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

namespace qtview {

QImage grabWindow(forms::Window& w) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (windowOf(top) == &w) {
            top->ensurePolished();
            return top->grab().toImage();
        }
    return {};
}

} // namespace qtview
