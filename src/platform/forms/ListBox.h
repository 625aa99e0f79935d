#pragma once

#include "platform/forms/Control.h"

#include <vector>

namespace forms {

// A list box. Every change of the selection raises Click, whether the mouse,
// an arrow key, a typed character or code made it. Text is the selected
// item ("" for none). A character typed in the list, once its KeyPress
// procedure has let it through, selects the next item that begins with it
// (capital and small letters alike), searching from the item after the
// selected one and wrapping; a list that KeyPress emptied has none.
// Kinds that are lists of items (drive, folder and file lists) derive from
// it, so picking an item and reading the items work on them as on a list.
class ListBox : public Control {
public:
    ListBox(Window& w, const ControlDef& def);

    bool sorted() const { return sorted_; }
    const std::vector<std::string>& items() const { return items_; }
    int listCount() const { return static_cast<int>(items_.size()); }
    const std::string& item(int i) const { return items_.at(static_cast<std::size_t>(i)); }
    // Adds an item: at the end, or in case-blind order when Sorted.
    void addItem(const std::string& item);
    void removeItem(int i);
    // Empties the list; the selection goes to -1 without a Click.
    void clear();

    int listIndex() const { return listIndex_; }
    // Selects item i (-1: none); a change raises Click.
    void setListIndex(int i);
    // Selects the item whose text is t, if any.
    void setText(const std::string& t) override;

    bool canTakeFocus() const override { return true; }
    bool takesAccessKey() const override { return false; }
    bool textHolder() const override { return true; }
    // A click on a list lands on an item: Application::userPickItem.
    void clickEffect() override {}
    // Up, Down, Home and End move the selection.
    bool keyEffect(int keyCode, int shift) override;
    // A typed character selects the next item that begins with it.
    void editEffect(int keyCode, int ascii) override;
    std::optional<std::string> property(std::string_view name) const override;
    void reset(const ControlDef& def) override;

protected:
    // Replaces the items; the selection goes to `select` without an event.
    void setItems(std::vector<std::string> items, int select);
    // A change of the selection: Click for a list box.
    virtual void selectionChanged() { raiseClick(); }

private:
    void syncText();
    bool sorted_ = false;
    std::vector<std::string> items_;
    int listIndex_ = -1;
};

} // namespace forms
