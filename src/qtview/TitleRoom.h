#pragma once
// The width a window needs for the window manager to draw its whole title.
// The title bar is the window manager's, not ours: its font and buttons are
// unknown here, so the room is a generous estimate, at most the screen's
// width.

class QDialog;
class QString;
class QWidget;

namespace qtview {

// Pixels across for `title` on the screen `window` shows on.
int titleRoom(const QString& title, const QWidget& window);

// Makes a message or input box at least as wide as its title's room. Call
// it once the box has its title and its layout.
void reserveTitleRoom(QDialog& box);

} // namespace qtview
