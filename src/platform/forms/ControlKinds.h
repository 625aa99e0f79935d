#pragma once
// The one table from a control kind to the class that models it.

#include "platform/forms/Forward.h"

#include <memory>

namespace forms {

// A control of def.kind for window w. Kinds with no behaviour of their own
// (images, toolbars) are plain Controls.
std::unique_ptr<Control> makeControl(Window& w, const ControlDef& def);

} // namespace forms
