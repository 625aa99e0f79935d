#include "platform/forms/TextBox.h"

#include "platform/forms/WindowDef.h"

#include <algorithm>

namespace forms {

TextBox::TextBox(Window& w, const ControlDef& def) : Control(w, def), multiLine_(def.multiLine) {}

void TextBox::setText(const std::string& text) {
    if (text == this->text()) return;
    selStart_ = text.size();
    selLength_ = 0;
    Control::setText(text);
    raiseChange();
}

void TextBox::setSelection(std::size_t start, std::size_t length) {
    start = std::min(start, text().size());
    length = std::min(length, text().size() - start);
    if (start == selStart_ && length == selLength_) return;
    selStart_ = start;
    selLength_ = length;
    changed(Prop::Selection);
}

// Each edit computes the new text and insertion point, then writes the
// text (raising Change once) and puts the insertion point after the edit,
// unless the Change procedure rewrote the text.
void TextBox::insertTyped(char ch) {
    // Keys such as Tab, Enter and Escape have their own effects and never
    // reach here from the keyboard; an input method can still commit them
    // as text. No box stores a control character.
    if (static_cast<unsigned char>(ch) < 32) return;
    std::string t = text();
    std::size_t at = std::min(selStart_, t.size());
    t.replace(at, std::min(selLength_, t.size() - at), 1, ch);
    setText(t);
    if (text() == t) setSelection(at + 1, 0);
}

void TextBox::deleteBackward() {
    std::string t = text();
    std::size_t at = std::min(selStart_, t.size());
    std::size_t len = std::min(selLength_, t.size() - at);
    if (len == 0) {
        if (at == 0) return;
        --at;
        len = 1;
    }
    t.erase(at, len);
    setText(t);
    if (text() == t) setSelection(at, 0);
}

void TextBox::deleteForward() {
    std::string t = text();
    std::size_t at = std::min(selStart_, t.size());
    std::size_t len = std::max<std::size_t>(1, std::min(selLength_, t.size() - at));
    if (at >= t.size()) return;
    t.erase(at, len);
    setText(t);
    if (text() == t) setSelection(at, 0);
}

void TextBox::editEffect(int keyCode, int ascii) {
    if (ascii == key::Back) deleteBackward();
    else if (ascii != 0) insertTyped(static_cast<char>(ascii));
    else if (keyCode == key::Delete) deleteForward();
}

bool TextBox::keyEffect(int keyCode, int) {
    std::size_t at = selStart_;
    switch (keyCode) {
    case key::Left: at = at > 0 ? at - 1 : 0; break;
    case key::Right: at = at + 1; break;
    case key::Home: at = 0; break;
    case key::End: at = text().size(); break;
    default: return false;
    }
    setSelection(at, 0);
    return true;
}

void TextBox::reset(const ControlDef& def) {
    Control::reset(def);
    selStart_ = text().size();
    selLength_ = 0;
    multiLine_ = def.multiLine;
}

} // namespace forms
