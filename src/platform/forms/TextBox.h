#pragma once

#include "platform/forms/Control.h"

namespace forms {

// A text box. Writing a text that differs raises Change at once, inside
// the write; the same text raises nothing. Typing edits at the insertion
// point; Left, Right, Home and End move it.
class TextBox : public Control {
public:
    TextBox(Window& w, const ControlDef& def);
    void setText(const std::string& text) override;
    bool multiLine() const { return multiLine_; }
    void reset(const ControlDef& def) override;

    // The insertion point and the selected run, in bytes. Writing the text
    // puts the insertion point at its end; typing replaces the selection.
    std::size_t selStart() const { return selStart_; }
    std::size_t selLength() const { return selLength_; }
    void setSelection(std::size_t start, std::size_t length);
    // Typing and deleting as a person edits: at the insertion point. A
    // control character (below 32) typed is dropped.
    void insertTyped(char ch);
    void deleteBackward();
    void deleteForward();

    bool canTakeFocus() const override { return true; }
    bool takesAccessKey() const override { return false; }
    bool textHolder() const override { return true; }
    void editEffect(int keyCode, int ascii) override;
    bool keyEffect(int keyCode, int shift) override;

private:
    bool multiLine_ = false;
    std::size_t selStart_ = 0, selLength_ = 0;
};

} // namespace forms
