#pragma once

#include "platform/forms/Control.h"

#include <algorithm>

namespace forms {

// A text box. Writing a text that differs raises Change at once, inside
// the write; the same text raises nothing. Typing edits at the insertion
// point; Left, Right, Home and End move it, with Shift they select, and
// Ctrl+A selects the whole text.
class TextBox : public Control {
public:
    TextBox(Window& w, const ControlDef& def);
    void setText(const std::string& text) override;
    bool multiLine() const { return multiLine_; }
    void reset(const ControlDef& def) override;

    // The insertion point and the selected run, in bytes (SelStart and
    // SelLength). Writing the text puts the insertion point at its end;
    // typing replaces the selection. A selection runs from where it was
    // started (its anchor) to where the insertion point now is, either way.
    std::size_t selStart() const { return std::min(anchor_, caret_); }
    std::size_t selLength() const { return anchor_ > caret_ ? anchor_ - caret_ : caret_ - anchor_; }
    std::size_t selAnchor() const { return anchor_; }
    std::size_t insertionPoint() const { return caret_; }
    void setSelection(std::size_t start, std::size_t length);
    // A click (extend: with Shift) or a drag to `at`: the insertion point
    // goes there; extending keeps the anchor, so the run between is selected.
    void moveInsertionPoint(std::size_t at, bool extend);
    // A double click: selects the word (or the run of blanks) at `at`.
    void selectWordAt(std::size_t at);
    // Typing and deleting as a person edits: at the insertion point. A
    // control character (below 32) typed is dropped.
    void insertTyped(char ch);
    void deleteBackward();
    void deleteForward();
    // Pasting: the text goes in at the insertion point, in place of the
    // selection, up to the first line end in a single-line box (its control
    // characters dropped), and cut to what MaxLength leaves room for.
    void paste(const std::string& text);

    // The most characters a person can put in by typing or pasting; 0 for no
    // limit. Text written from code is never cut. Typing past it beeps and
    // adds nothing; a paste that had to be cut beeps too.
    std::size_t maxLength() const { return maxLength_; }
    void setMaxLength(std::size_t n) { maxLength_ = n; }
    std::optional<std::string> property(std::string_view name) const override;

    bool canTakeFocus() const override { return true; }
    bool takesAccessKey() const override { return false; }
    bool textHolder() const override { return true; }
    void editEffect(int keyCode, int ascii) override;
    bool keyEffect(int keyCode, int shift) override;
    void pasteEffect(const std::string& text) override { paste(text); }

private:
    bool multiLine_ = false;
    std::size_t anchor_ = 0, caret_ = 0;
    void select(std::size_t anchor, std::size_t caret);
    std::size_t maxLength_ = 0;
    // How many characters fit in place of the selection.
    std::size_t room() const;
    void replaceSelection(const std::string& with);
};

} // namespace forms
