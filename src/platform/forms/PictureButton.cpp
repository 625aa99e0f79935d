/*
 * Builds the picture button and the image, each copying its picture name from the control's design
 * definition.
 */
#include "platform/forms/PictureButton.h"

#include "platform/forms/WindowDef.h"

namespace forms {

PictureButton::PictureButton(Window& w, const ControlDef& def) : CommandButton(w, def), picture_(def.picture) {}

Image::Image(Window& w, const ControlDef& def) : Control(w, def), picture_(def.picture) {}

} // namespace forms
