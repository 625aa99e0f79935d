#pragma once
// For the start-up benchmark: ends the program once its first window has
// been painted. The window's children are painted in the same pass as the
// window itself, so the quit, queued at the window's paint, runs once the
// whole window is drawn and flushed. Reelkeep and the empty window of the
// benchmark both end through it, so the two are timed to the same point.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace qtview {

class QuitOnFirstPaint : public QObject {
public:
    QuitOnFirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            painted_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool painted_ = false;
};

} // namespace qtview
