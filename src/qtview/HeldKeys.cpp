#include "qtview/HeldKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace qtview {

HeldKeys::HeldKeys() { QCoreApplication::instance()->installEventFilter(this); }

bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    // A key reaches the window system's handle of a window before its
    // widgets; the widgets decide.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    Held& held = keys_[key.key()];
    if (type == QEvent::KeyRelease) {
        held.releasedAt = key.timestamp();
        return false;
    }
    // X repeats a key as a release and a press of one time. Qt marks the
    // pair as a repeat only when the press is already queued as it reads the
    // release, which it often is not: a press at the very time of the key's
    // release is a repeat too. A time of 0 is no time.
    const bool repeat = key.isAutoRepeat() || (key.timestamp() != 0 && key.timestamp() == held.releasedAt);
    if (!repeat) {
        if (type == QEvent::KeyPress) held.window = widget->window();
        return false;
    }
    if (held.window == widget->window()) return false;
    // Nor does a shortcut answer it.
    if (type == QEvent::ShortcutOverride) event->accept();
    return true;
}

} // namespace qtview
