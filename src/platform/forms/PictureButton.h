#pragma once

#include "platform/forms/CommandButton.h"

#include <string>

namespace forms {

// A command button that shows a picture instead of a caption. It behaves
// as a command button; the picture is the view's to draw.
class PictureButton : public CommandButton {
public:
    PictureButton(Window& w, const ControlDef& def);
    const std::string& picture() const { return picture_; }

private:
    std::string picture_;
};

// An image: a picture with no behaviour of its own, and no focus.
class Image : public Control {
public:
    Image(Window& w, const ControlDef& def);
    const std::string& picture() const { return picture_; }

private:
    std::string picture_;
};

} // namespace forms
