/*
 * Ties a Qt object to the model window it shows by storing the window's address as an integer
 * property, which windowOf reads back.
 */
#include "qtview/WindowTag.h"

#include <QObject>
#include <QVariant>

namespace qtview {

namespace {
constexpr const char* kWindowTag = "formsWindow";
}

void tagWindow(QObject& widget, forms::Window& w) {
    widget.setProperty(kWindowTag, QVariant::fromValue(reinterpret_cast<quintptr>(&w)));
}

forms::Window* windowOf(const QObject* widget) {
    if (!widget) return nullptr;
    const QVariant tag = widget->property(kWindowTag);
    // Null, or an object never tagged, gives nullptr.
    return tag.isValid() ? reinterpret_cast<forms::Window*>(tag.value<quintptr>()) : nullptr;
}

} // namespace qtview
