#pragma once
// What the Qt view does for one kind of control: the widget that shows it,
// how the kind draws its own properties, and how a mouse press on it reaches
// the model. One adapter per kind, each in its own file; adapterFor() is
// the one table from kind to adapter (Adapters.cpp). The adapters own no
// behaviour either: a press becomes the model's user* input, and the model's
// answer comes back through the view.

#include "platform/forms/Forward.h"
#include "platform/forms/Types.h"

#include <QPalette>

class QMouseEvent;
class QWidget;

namespace qtview {

class QtView;

class ControlAdapter {
public:
    virtual ~ControlAdapter() = default;

    // A new widget for c, a child of parent. The view sets its name, takes
    // the focus policy from it (the model decides the focus) and watches it.
    virtual QWidget* create(forms::Control& c, QWidget* parent) const = 0;

    // The palette roles the kind draws its back and fore colours with.
    virtual QPalette::ColorRole backRole() const { return QPalette::Window; }
    virtual QPalette::ColorRole foreRole() const { return QPalette::WindowText; }

    // Draws property p of c into its widget (signals already blocked) when
    // the kind draws it in its own way (text, items, value, selection, a
    // label's width); returns false to leave p to the view's common drawing
    // (visibility, enabled state, font, geometry, colours).
    virtual bool sync(const QtView& view, forms::Control& c, QWidget& shown, forms::Prop p) const;

    // Before the model takes a key for c: tells the model what the person
    // did inside the widget that the model must know (a text box's cursor).
    virtual void beforeKey(forms::Control& c, QWidget& shown) const;

    // A mouse press (or double click) on the widget or on `target` inside it
    // (a viewport), at x, y twips from the control's corner. Hands it to the
    // model; returns true to keep the event from Qt. By default a left press
    // is a click, other buttons a MouseDown.
    virtual bool press(QtView& view, forms::Control& c, QWidget& target, QMouseEvent& e, int x, int y) const;

    // The pointer moved over the widget with the left button held (a drag
    // that began on it). Nothing by default.
    virtual void drag(QtView& view, forms::Control& c, QWidget& target, QMouseEvent& e) const;

    // The release of a press on the widget; returns true to keep the event
    // from Qt. By default only buttons let Qt see it (their clicked signal).
    virtual bool release(QtView& view, forms::Control& c, QWidget& target, QMouseEvent& e, int x, int y) const;

    // Buttons keep Qt's own press and release, so the person sees them go
    // down; their clicked signal is then the input.
    virtual bool qtClicks() const { return false; }
};

const ControlAdapter& adapterFor(forms::ControlKind kind);

// The model's mouse button and shift state of a Qt mouse event.
int modelButton(const QMouseEvent& e);
int modelShift(const QMouseEvent& e);

} // namespace qtview
