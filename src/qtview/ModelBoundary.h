#pragma once
// Where the Qt view hands the model what a person does: a key, a click, a
// pick, a menu command, a window's close box. An exception that gets this
// far is a fault of the program's own (a control looked up by a name its
// window lacks, say); passed on into Qt's event loop it would end the
// program and every window with it. Here it stops only the input that ran
// into it: a message says so, and the program goes on.

#include "platform/forms/Forward.h"

#include <functional>

namespace qtview {

// Runs `input`; false when an exception ended it (after its message box).
bool handToModel(forms::Application& app, const std::function<void()>& input) noexcept;

} // namespace qtview
