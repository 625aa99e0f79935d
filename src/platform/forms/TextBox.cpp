#include "platform/forms/TextBox.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/forms/Application.h"
#include "platform/forms/WindowDef.h"

#include <algorithm>

namespace forms {

namespace {
bool isControl(char ch) { return static_cast<unsigned char>(ch) < 32; }
} // namespace

TextBox::TextBox(Window& w, const ControlDef& def) : Control(w, def), multiLine_(def.multiLine) {}

void TextBox::setText(const std::string& text) {
    if (text == this->text()) return;
    anchor_ = caret_ = text.size();
    Control::setText(text);
    raiseChange();
}

void TextBox::setSelection(std::size_t start, std::size_t length) {
    start = std::min(start, text().size());
    select(start, start + std::min(length, text().size() - start));
}

void TextBox::select(std::size_t anchor, std::size_t caret) {
    anchor = std::min(anchor, text().size());
    caret = std::min(caret, text().size());
    if (anchor == anchor_ && caret == caret_) return;
    anchor_ = anchor;
    caret_ = caret;
    changed(Prop::Selection);
}

void TextBox::moveInsertionPoint(std::size_t at, bool extend) { select(extend ? anchor_ : at, at); }

void TextBox::selectWordAt(std::size_t at) {
    const std::string& t = text();
    if (t.empty()) return;
    at = std::min(at, t.size() - 1);
    const auto blank = [&](std::size_t i) { return t[i] == ' ' || t[i] == '\t'; };
    const bool inBlanks = blank(at);
    std::size_t from = at, to = at + 1;
    while (from > 0 && blank(from - 1) == inBlanks) --from;
    while (to < t.size() && blank(to) == inBlanks) ++to;
    select(from, to);
}

bool TextBox::refused() {
    if (!locked()) return false;
    app().dialogs().beep();
    return true;
}

// Each edit computes the new text and insertion point, then writes the
// text (raising Change once) and puts the insertion point after the edit,
// unless the Change procedure rewrote the text.
bool TextBox::typeOver(std::string with) {
    const std::string& t = text();
    std::string before = t.substr(0, selStart());
    std::string after = t.substr(selStart() + selLength());
    const std::size_t wanted = with.size();
    if (maxLength_ != 0) {
        // Padding gives way from the end: first the blanks after the
        // selection, then, once only blanks followed it, those before it.
        auto dropBlank = [](std::string& s) {
            if (s.empty() || s.back() != ' ') return false;
            s.pop_back();
            return true;
        };
        while (before.size() + with.size() + after.size() > maxLength_ &&
               (dropBlank(after) || (after.empty() && dropBlank(before)))) {
        }
        const std::size_t kept = before.size() + after.size();
        with.resize(kept >= maxLength_ ? 0 : std::min(with.size(), maxLength_ - kept));
    }
    if (!with.empty()) {
        const std::size_t at = before.size() + with.size();
        std::string edited = before + with + after;
        setText(edited);
        if (text() == edited) setSelection(at, 0);
    }
    return with.size() == wanted;
}

void TextBox::insertTyped(char ch) {
    // Keys such as Tab, Enter and Escape have their own effects and never
    // reach here from the keyboard; an input method can still commit them
    // as text. No box stores a control character.
    if (isControl(ch) || refused()) return;
    if (!typeOver(std::string(1, ch))) app().dialogs().beep();
}

void TextBox::paste(const std::string& text) {
    if (refused()) return;
    std::string line = multiLine_ ? text : text.substr(0, text.find_first_of("\r\n"));
    if (!multiLine_) std::erase_if(line, isControl);
    if (!line.empty() && !typeOver(line)) app().dialogs().beep();
}

void TextBox::deleteBackward() {
    if (refused()) return;
    std::string t = text();
    std::size_t at = selStart();
    std::size_t len = selLength();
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
    if (refused()) return;
    std::string t = text();
    const std::size_t at = selStart();
    const std::size_t len = std::max<std::size_t>(1, selLength());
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

// Without Shift, Left and Right first drop a selection at its near end.
bool TextBox::keyEffect(int keyCode, int shift) {
    const bool extend = (shift & shift::Shift) != 0;
    const bool selected = selLength() > 0;
    std::size_t at = caret_;
    switch (keyCode) {
    case key::Left: at = selected && !extend ? selStart() : (at > 0 ? at - 1 : 0); break;
    case key::Right: at = selected && !extend ? selStart() + selLength() : at + 1; break;
    case key::Home: at = 0; break;
    case key::End: at = text().size(); break;
    case 'A':
        if ((shift & shift::Ctrl) == 0) return false;
        select(0, text().size());
        return true;
    default: return false;
    }
    moveInsertionPoint(at, extend);
    return true;
}

std::optional<std::string> TextBox::property(std::string_view name) const {
    if (name == "MaxLength") return std::to_string(maxLength_);
    if (name == "SelStart") return std::to_string(selStart());
    if (name == "SelLength") return std::to_string(selLength());
    return Control::property(name);
}

// MaxLength is not part of the design table: the record wiring sets it from
// the record layout once, and it stands like the event procedures do.
void TextBox::reset(const ControlDef& def) {
    Control::reset(def);
    anchor_ = caret_ = text().size();
    multiLine_ = def.multiLine;
}

} // namespace forms
