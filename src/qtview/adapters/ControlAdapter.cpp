/*
 * Gives every control kind its default behaviour: it does no drawing of its own, no work before a
 * key and nothing on a drag. A press goes to the model as userClick for the left button or as
 * userMouseDown for any other button. The release is kept from Qt except a left release on a kind
 * whose qtClicks() is true, so that Qt's clicked signal becomes the input. modelButton and
 * modelShift turn Qt's event into the model's codes.
 */
#include "qtview/adapters/ControlAdapter.h"

#include "platform/forms/Application.h"
#include "platform/forms/Control.h"
#include "platform/forms/Window.h"
#include "qtview/QtView.h"

#include <QMouseEvent>

namespace qtview {

bool ControlAdapter::sync(const QtView&, forms::Control&, QWidget&, forms::Prop) const { return false; }

void ControlAdapter::beforeKey(forms::Control&, QWidget&) const {}

bool ControlAdapter::press(QtView& view, forms::Control& c, QWidget&, QMouseEvent& e, int x, int y) const {
    // A left press becomes userClick with no position; any other button carries the model's
    // button, shift state and x, y.
    if (e.button() == Qt::LeftButton) view.app().userClick(c);
    else view.app().userMouseDown(c, modelButton(e), modelShift(e), x, y);
    return true;
}

void ControlAdapter::drag(QtView&, forms::Control&, QWidget&, QMouseEvent&) const {}

bool ControlAdapter::release(QtView&, forms::Control&, QWidget&, QMouseEvent& e, int, int) const {
    // A left release on a button returns false so Qt sees it and emits clicked; a right release on
    // the same button is still kept.
    return !(qtClicks() && e.button() == Qt::LeftButton);
}

int modelButton(const QMouseEvent& e) {
    switch (e.button()) {
    case Qt::RightButton: return forms::mouse::Right;
    case Qt::MiddleButton: return forms::mouse::Middle;
    // Any button other than right or middle counts as left.
    default: return forms::mouse::Left;
    }
}

int modelShift(const QMouseEvent& e) {
    int s = 0;
    // Each modifier sets its own bit, so Shift with Ctrl gives Shift | Ctrl; other modifiers add
    // nothing.
    if (e.modifiers() & Qt::ShiftModifier) s |= forms::shift::Shift;
    if (e.modifiers() & Qt::ControlModifier) s |= forms::shift::Ctrl;
    if (e.modifiers() & Qt::AltModifier) s |= forms::shift::Alt;
    return s;
}

} // namespace qtview
