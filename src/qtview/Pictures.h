#pragma once
// The pictures of the start-up windows, drawn with Qt: the opener's sunset
// landscape, the picture buttons' faces, the notebook page, the film reel,
// the features list, the light bulb and the quick-start text. They carry no
// behaviour; each is drawn to fill the rectangle it is given.

#include <QRect>
#include <QWidget>

#include <string>
#include <string_view>

class QPainter;

namespace qtview {

// Draws picture `name` into `area`; `pressed` shows a button face pushed in.
// An unknown name draws nothing.
void paintPicture(QPainter& p, const QRect& area, std::string_view name, bool pressed = false);

// A widget that shows one picture over its whole area (an image, or a
// window's picture under its controls).
class PictureWidget : public QWidget {
public:
    PictureWidget(std::string picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string picture_;
};

} // namespace qtview
