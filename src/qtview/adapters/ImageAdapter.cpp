// An image: an empty picture frame for now; it shows no text.
#include "qtview/adapters/ControlAdapter.h"

#include <QLabel>

namespace qtview {

class ImageAdapter : public ControlAdapter {
public:
    QWidget* create(forms::Control&, QWidget* parent) const override {
        auto* picture = new QLabel(parent);
        picture->setMargin(0);
        picture->setTextInteractionFlags(Qt::NoTextInteraction);
        return picture;
    }
};

const ControlAdapter& imageAdapter() {
    static const ImageAdapter adapter;
    return adapter;
}

} // namespace qtview
