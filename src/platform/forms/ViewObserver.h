#pragma once
// What the view hears of the model. The model never draws; it tells every
// observer what changed and the view repaints.

#include "platform/forms/Forward.h"
#include "platform/forms/Types.h"

namespace forms {

class ViewObserver {
public:
    virtual ~ViewObserver() = default;
    virtual void controlChanged(Control&, Prop) {}
    virtual void windowChanged(Window&, WindowProp) {}
    virtual void menuChanged(MenuItem&) {}
    virtual void focusChanged(Window&, Control* /*now focused, may be null*/) {}
    virtual void programEnded() {}
};

} // namespace forms
