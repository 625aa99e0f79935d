#pragma once

#include "platform/forms/Control.h"

namespace forms {

// A label. It never takes the focus; its access key sends the focus to the
// control after it in tab order (the box it names).
class Label : public Control {
public:
    using Control::Control;
    void accessKeyEffect(bool only) override;
};

} // namespace forms
