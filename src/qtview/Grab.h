#pragma once
// Screenshots of model windows as the Qt view draws them, for tests.

#include "platform/forms/Forward.h"

#include <QImage>

namespace qtview {

// The window's widget (menu bar and client area) as it now looks; a null
// image when no view draws the window.
QImage grabWindow(forms::Window& w);

} // namespace qtview
