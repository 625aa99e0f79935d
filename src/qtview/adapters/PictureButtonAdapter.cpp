// A picture button: a button that draws its picture in place of a caption,
// pushed in while it is held, with a dotted frame inside its edge while it
// has the focus.
#include "platform/forms/PictureButton.h"
#include "qtview/Pictures.h"
#include "qtview/adapters/ButtonAdapter.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPen>

namespace qtview {

namespace {

class PictureFaceButton : public QAbstractButton {
public:
    PictureFaceButton(std::string picture, QWidget* parent) : QAbstractButton(parent), picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paintPicture(p, rect(), picture_, isDown());
        if (!isEnabled()) p.fillRect(rect(), QColor(255, 255, 255, 110));
        if (hasFocus()) paintFocusFrame(p);
    }

private:
    // The picture has no caption to underline or box, so the frame is what
    // tells a person at the keyboard which button Enter or Space presses.
    // Black under white dots stays visible on any face colour.
    void paintFocusFrame(QPainter& p) const {
        const QRect frame = rect().adjusted(4, 4, -5, -5);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(frame);
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.drawRect(frame);
    }

    std::string picture_;
};

} // namespace

class PictureButtonAdapter : public ButtonAdapter {
public:
    QWidget* create(forms::Control& c, QWidget* parent) const override {
        return new PictureFaceButton(static_cast<forms::PictureButton&>(c).picture(), parent);
    }
};

const ControlAdapter& pictureButtonAdapter() {
    static const PictureButtonAdapter adapter;
    return adapter;
}

} // namespace qtview
