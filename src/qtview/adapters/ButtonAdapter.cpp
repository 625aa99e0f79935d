#include "qtview/adapters/ButtonAdapter.h"

#include "platform/forms/Application.h"
#include "platform/forms/Control.h"
#include "qtview/Convert.h"
#include "qtview/QtView.h"

#include <QAbstractButton>
#include <QMouseEvent>

namespace qtview {

bool ButtonAdapter::sync(const QtView&, forms::Control& c, QWidget& shown, forms::Prop p) const {
    if (p != forms::Prop::Text) return false;
    auto& button = static_cast<QAbstractButton&>(shown);
    button.setText(captionText(c.caption()));
    // The caption's "&" underlines its letter; the model answers the Alt key.
    button.setShortcut(QKeySequence());
    return true;
}

bool ButtonAdapter::press(QtView& view, forms::Control& c, QWidget&, QMouseEvent& e, int x, int y) const {
    if (e.button() == Qt::LeftButton) return false; // clicked() is the input
    view.app().userMouseDown(c, modelButton(e), modelShift(e), x, y);
    return true;
}

} // namespace qtview
