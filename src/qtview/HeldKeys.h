#pragma once
// A held key belongs to the window that took its press. The window system
// sends the repeats of a held key to whichever window has the keyboard at
// each repeat. A box that closes on the press hands the keyboard back to the
// window behind it, whose focused control would take the repeats for presses
// of its own: Enter held on a box's OK pressed the button behind it, which
// could bring the box back. A box that opens on the press would be answered
// by the repeats before anyone read it. HeldKeys watches every key of the
// application and drops a repeat that reaches any other window.

#include <QObject>
#include <QPointer>

#include <unordered_map>

class QWidget;

namespace qtview {

class HeldKeys : public QObject {
public:
    // Watches the application's keys while it lives.
    HeldKeys();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Held {
        QPointer<QWidget> window; // took the key's last press; null once gone
        quint64 releasedAt = 0;   // the time of its last release
    };
    std::unordered_map<int, Held> keys_;
};

} // namespace qtview
