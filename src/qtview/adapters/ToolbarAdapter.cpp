// A toolbar: a plain strip the controls it contains sit on.
#include "platform/forms/Control.h"
#include "qtview/Convert.h"
#include "qtview/adapters/ControlAdapter.h"

#include <QFrame>

namespace qtview {

class ToolbarAdapter : public ControlAdapter {
public:
    QWidget* create(forms::Control&, QWidget* parent) const override {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::NoFrame);
        frame->setAutoFillBackground(true);
        return frame;
    }
    // A solid strip of the button face unless told otherwise.
    bool sync(const QtView&, forms::Control& c, QWidget& shown, forms::Prop p) const override {
        if (p != forms::Prop::BackColor && p != forms::Prop::ForeColor) return false;
        QPalette pal;
        if (auto back = resolveColor(c.backColor()).value_or(resolveColor(forms::kButtonFaceColor).value_or(QColor()));
            back.isValid())
            pal.setColor(QPalette::Window, back);
        if (auto fore = resolveColor(c.foreColor())) {
            pal.setColor(QPalette::Active, QPalette::WindowText, *fore);
            pal.setColor(QPalette::Inactive, QPalette::WindowText, *fore);
        }
        shown.setPalette(pal);
        return true;
    }
};

const ControlAdapter& toolbarAdapter() {
    static const ToolbarAdapter adapter;
    return adapter;
}

} // namespace qtview
