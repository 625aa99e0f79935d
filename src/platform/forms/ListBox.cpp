/*
 * Keeps a list box's items and selection index in step with its Text: every path that moves the
 * selection ends in syncText, which copies the selected item, or "" for none, into the control's
 * text. Sorted lists insert by binary search on upper-cased text. Only setListIndex raises the
 * selection event; addItem, removeItem, clear and setItems report to the view without it.
 */
#include "platform/forms/ListBox.h"

#include "platform/forms/WindowDef.h"
#include "platform/text/VbText.h"

#include <algorithm>

namespace forms {

ListBox::ListBox(Window& w, const ControlDef& def) : Control(w, def), sorted_(def.sorted) {
    Control::setText("");
}

void ListBox::reset(const ControlDef& def) {
    Control::reset(def);
    Control::setText("");
    sorted_ = def.sorted;
    items_.clear();
    listIndex_ = -1;
}

void ListBox::addItem(const std::string& item) {
    auto at = items_.end();
    if (sorted_) {
        const std::string key = platform::UCase(item);
        // upper_bound places a new item after any equal keys, so items that match ignoring case
        // keep the order they were added: adding "b" to ["A","B"] gives ["A","B","b"].
        at = std::upper_bound(items_.begin(), items_.end(), key, [](const std::string& k, const std::string& e) {
            return k < platform::UCase(e);
        });
    }
    int pos = static_cast<int>(at - items_.begin());
    items_.insert(at, item);
    // An insert at or before the selected item shifts the selection down one, so it still names
    // the same item. For example, with selection 2 and an insert at 1, the selection becomes 3.
    if (listIndex_ >= pos) ++listIndex_;
    changed(Prop::Items);
}

void ListBox::removeItem(int i) {
    if (i < 0 || i >= listCount()) return;
    items_.erase(items_.begin() + i);
    // Removing the selected item leaves no selection and clears Text through syncText, without
    // raising the selection event.
    if (listIndex_ == i) {
        listIndex_ = -1;
        changed(Prop::ListIndex);
    } else if (listIndex_ > i) {
        --listIndex_;
    }
    changed(Prop::Items);
    syncText();
}

void ListBox::clear() {
    if (items_.empty() && listIndex_ == -1) return;
    items_.clear();
    listIndex_ = -1;
    changed(Prop::Items);
    changed(Prop::ListIndex);
    syncText();
}

void ListBox::syncText() {
    Control::setText(listIndex_ >= 0 ? items_[static_cast<std::size_t>(listIndex_)] : std::string{});
}

void ListBox::setListIndex(int i) {
    if (i < -1 || i >= listCount()) return;
    if (i == listIndex_) return;
    listIndex_ = i;
    syncText();
    changed(Prop::ListIndex);
    selectionChanged();
}

void ListBox::setItems(std::vector<std::string> items, int select) {
    items_ = std::move(items);
    listIndex_ = select >= 0 && select < listCount() ? select : -1;
    changed(Prop::Items);
    changed(Prop::ListIndex);
    syncText();
}

void ListBox::setText(const std::string& t) {
    // Only an exact, case-sensitive match selects; a text not in the list leaves the selection and
    // Text unchanged.
    auto it = std::find(items_.begin(), items_.end(), t);
    if (it != items_.end()) setListIndex(static_cast<int>(it - items_.begin()));
}

bool ListBox::keyEffect(int keyCode, int) {
    const int last = listCount() - 1;
    int i = listIndex_;
    switch (keyCode) {
    case key::Up: i = std::max(0, i - 1); break;
    case key::Down: i = std::min(last, i + 1); break;
    case key::Home: i = 0; break;
    case key::End: i = last; break;
    default: return false;
    }
    // On an empty list last is -1, so nothing is set, yet the key still counts as handled. With no
    // selection, Up gives max(0, -2) = 0 and Down gives 0, so either selects the first item.
    if (last >= 0) setListIndex(i);
    return true;
}

void ListBox::editEffect(int, int ascii) {
    if (ascii < 32 || items_.empty()) return; // Backspace and the like search for nothing
    const std::string typed = platform::UCase(std::string(1, static_cast<char>(ascii)));
    const int count = listCount();
    for (int step = 1; step <= count; ++step) {
        // The search starts after the selection and wraps. With 4 items and index 2, steps 1 to 4
        // visit 3, 0, 1, 2, so the selected item is tried last.
        const int i = (std::max(listIndex_, -1) + step) % count;
        const std::string& item = items_[static_cast<std::size_t>(i)];
        if (!item.empty() && platform::UCase(item.substr(0, 1)) == typed) {
            setListIndex(i);
            return;
        }
    }
}

std::optional<std::string> ListBox::property(std::string_view name) const {
    if (name == "ListIndex") return std::to_string(listIndex_);
    if (name == "ListCount") return std::to_string(items_.size());
    if (name == "Sorted") return sorted_ ? "True" : "False";
    return Control::property(name);
}

} // namespace forms
