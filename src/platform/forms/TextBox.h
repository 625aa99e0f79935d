#pragma once

#include "platform/forms/Control.h"

#include <algorithm>
#include <functional>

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
    // limit. Text written from code is never cut. Blanks at the end of the
    // text (outside the selection) are padding, as a box that shows a field
    // as stored is full of them: each character that would not fit takes the
    // place of one, the last first, so "AB  " with the insertion point after
    // "A" becomes "AxB " and with it at the end "AB x". A blank before other
    // text is no padding. Typing past what is left beeps and adds nothing; a
    // paste that had to be cut beeps too.
    std::size_t maxLength() const { return maxLength_; }
    void setMaxLength(std::size_t n) { maxLength_ = n; }

    // While `when` holds, the box is locked: the person's typing, pasting,
    // Backspace and Delete change nothing and beep (KeyPress still runs, and
    // the insertion point still moves); text written from code goes in as
    // ever. Like MaxLength it stands when the window is loaded again.
    void setLockedWhen(std::function<bool()> when) { lockedWhen_ = std::move(when); }
    bool locked() const { return lockedWhen_ && lockedWhen_(); }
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
    std::function<bool()> lockedWhen_;
    // Puts as much of `with` as fits in place of the selection (padding
    // giving way); returns whether all of it went in.
    bool typeOver(std::string with);
    // Locked: beeps and returns true.
    bool refused();
};

} // namespace forms
