#include "platform/forms/TextBox.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/forms/Application.h"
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

std::size_t TextBox::room() const {
    if (maxLength_ == 0) return std::string::npos;
    const std::size_t at = std::min(selStart_, text().size());
    const std::size_t kept = text().size() - std::min(selLength_, text().size() - at);
    return kept >= maxLength_ ? 0 : maxLength_ - kept;
}

// Each edit computes the new text and insertion point, then writes the
// text (raising Change once) and puts the insertion point after the edit,
// unless the Change procedure rewrote the text.
void TextBox::replaceSelection(const std::string& with) {
    std::string t = text();
    std::size_t at = std::min(selStart_, t.size());
    t.replace(at, std::min(selLength_, t.size() - at), with);
    setText(t);
    if (text() == t) setSelection(at + with.size(), 0);
}

void TextBox::insertTyped(char ch) {
    if (room() == 0) {
        app().dialogs().beep();
        return;
    }
    replaceSelection(std::string(1, ch));
}

void TextBox::paste(const std::string& text) {
    std::string line = multiLine_ ? text : text.substr(0, text.find_first_of("\r\n"));
    if (line.size() > room()) {
        line.resize(room());
        app().dialogs().beep();
    }
    if (!line.empty()) replaceSelection(line);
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

std::optional<std::string> TextBox::property(std::string_view name) const {
    if (name == "MaxLength") return std::to_string(maxLength_);
    if (name == "SelStart") return std::to_string(selStart_);
    if (name == "SelLength") return std::to_string(selLength_);
    return Control::property(name);
}

// MaxLength is not part of the design table: the record wiring sets it from
// the record layout once, and it stands like the event procedures do.
void TextBox::reset(const ControlDef& def) {
    Control::reset(def);
    selStart_ = text().size();
    selLength_ = 0;
    multiLine_ = def.multiLine;
}

} // namespace forms
