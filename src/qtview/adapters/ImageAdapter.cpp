// An image: its picture, drawn to fill the control; it shows no text.
#include "platform/forms/PictureButton.h"
#include "qtview/Pictures.h"
#include "qtview/adapters/ControlAdapter.h"


namespace qtview {


class ImageAdapter : public ControlAdapter {
public:
    QWidget* create(forms::Control& c, QWidget* parent) const override {
        auto* image = dynamic_cast<forms::Image*>(&c);
        return new PictureWidget(image ? image->picture() : std::string(), parent);
    }
    // An image has no background of its own: the window shows around its picture.
    bool sync(const QtView&, forms::Control&, QWidget&, forms::Prop p) const override {
        return p == forms::Prop::BackColor || p == forms::Prop::ForeColor;
    }
};

const ControlAdapter& imageAdapter() {
    static const ImageAdapter adapter;
    return adapter;
}

} // namespace qtview
