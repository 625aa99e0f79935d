#pragma once
// The common part of the adapters of Qt's buttons (command buttons, option
// buttons, check boxes): the caption, Qt's own press, MouseDown for the
// other mouse buttons.

#include "qtview/adapters/ControlAdapter.h"

namespace qtview {

class ButtonAdapter : public ControlAdapter {
public:
    bool sync(const QtView& view, forms::Control& c, QWidget& shown, forms::Prop p) const override;
    bool press(QtView& view, forms::Control& c, QWidget& target, QMouseEvent& e, int x, int y) const override;
    bool qtClicks() const override { return true; }
};

} // namespace qtview
