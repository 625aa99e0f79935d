#include "qtview/TitleRoom.h"

#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace qtview {

namespace {
// Window managers draw titles bold, often a point or two larger than the
// programs' text, and put up to five buttons beside them (menu, shade or
// keep above, minimise, maximise, close), each about as wide as the bar is
// high, inside a frame with some space at either end.
constexpr double kTitleFontGrowth = 1.2;
constexpr int kTitleButtons = 5;
constexpr int kBarAboveText = 8;
constexpr int kFrameAndEnds = 24;
} // namespace

int titleRoom(const QString& title, const QWidget& window) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * kTitleFontGrowth);
    const QFontMetrics metrics(font);
    const int buttons = kTitleButtons * (metrics.height() + kBarAboveText);
    const int wanted = metrics.horizontalAdvance(title) + buttons + kFrameAndEnds;
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? std::min(wanted, screen->availableGeometry().width()) : wanted;
}

// Both boxes size themselves from what their layout needs as they show
// (the message box fixes its size then), so a blank item across the whole
// layout, as wide as the title's room within the layout's margins, widens them.
void reserveTitleRoom(QDialog& box) {
    QLayout* layout = box.layout();
    if (!layout) return;
    const QMargins margins = layout->contentsMargins();
    const int width = titleRoom(box.windowTitle(), box) - margins.left() - margins.right();
    auto* blank = new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(blank, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(blank);
}

} // namespace qtview
