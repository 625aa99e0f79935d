// A toolbar: a plain strip the controls it contains sit on.
#include "platform/forms/Control.h"
#include "qtview/Convert.h"
#include "qtview/QtView.h"
#include "qtview/adapters/ControlAdapter.h"

#include <QFrame>

#include <algorithm>

namespace qtview {

namespace {

// A toolbar on the window docks to its top edge and spans the client area,
// however wide the window is made (the view places it again on every resize);
// it never gets narrower than designed, so no button it holds is cut.
void dock(const QtView& view, forms::Control& c, QWidget& shown) {
    const TwipScale& scale = view.scale();
    QRect r = scale.rect(c.left(), c.top(), c.width(), c.height());
    if (!c.container())
        if (QWidget* client = shown.parentWidget()) r.setWidth(std::max(r.width(), client->width()));
    shown.setGeometry(r);
}

} // namespace

class ToolbarAdapter : public ControlAdapter {
public:
    QWidget* create(forms::Control&, QWidget* parent) const override {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::NoFrame);
        frame->setAutoFillBackground(true);
        return frame;
    }
    bool sync(const QtView& view, forms::Control& c, QWidget& shown, forms::Prop p) const override {
        if (p == forms::Prop::Geometry) {
            dock(view, c, shown);
            return true;
        }
        if (p != forms::Prop::BackColor && p != forms::Prop::ForeColor) return false;
        // A solid strip of the button face unless told otherwise.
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
