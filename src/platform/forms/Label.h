#pragma once

#include "platform/forms/Control.h"

namespace forms {

// A label. It never takes the focus; its access key sends the focus to the
// control after it in tab order (the box it names).
//
// Only the designed caption marks an access key. A caption that a procedure
// writes is record data, typed text or a message, so it shows "&" as itself
// and answers no Alt key (as a label whose UseMnemonic is off); awards "B&W"
// in the head line read "B&W". Loaded again, the label has its designed
// caption and its key back.
class Label : public Control {
public:
    using Control::Control;
    void accessKeyEffect(bool only) override;
    void setText(const std::string& text) override;
    bool takesAccessKey() const override { return designedCaption_; }
    // Whether the view underlines the "&" letter of the caption.
    bool showsAccessKey() const { return designedCaption_; }
    void reset(const ControlDef& def) override;

private:
    bool designedCaption_ = true;
};

} // namespace forms
