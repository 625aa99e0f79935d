// A picture button: a button that draws its picture in place of a caption,
// pushed in while it is held.
#include "platform/forms/PictureButton.h"
#include "qtview/Pictures.h"
#include "qtview/adapters/ButtonAdapter.h"

#include <QAbstractButton>
#include <QPainter>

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
    }

private:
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
