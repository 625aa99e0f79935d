/*
 * Holds one menu item's state and its owned children, and reports each real change of caption,
 * enabled, visible or checked to the view through the application's observers. Clicks go out only
 * through raiseClick, which checks the whole parent chain.
 */
#include "platform/forms/MenuItem.h"

#include "platform/forms/Application.h"
#include "platform/forms/ViewObserver.h"
#include "platform/forms/Window.h"


namespace forms {

MenuItem::MenuItem(Window& window, MenuItem* parent, std::string name, std::string caption, int helpId)
    : window_(window), parent_(parent), name_(std::move(name)), caption_(std::move(caption)), helpId_(helpId) {}

void MenuItem::changed() {
    window_.app().notify([&](ViewObserver& o) { o.menuChanged(*this); });
}

void MenuItem::setCaption(const std::string& c) {
    if (c == caption_) return;
    caption_ = c;
    changed();
}
void MenuItem::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    changed();
}
void MenuItem::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed();
}
void MenuItem::setChecked(bool c) {
    if (c == checked_) return;
    checked_ = c;
    changed();
}

char MenuItem::accessKey() const { return accessKeyOf(caption_); }

bool MenuItem::available() const {
    for (const MenuItem* m = this; m; m = m->parent_)
        if (!m->enabled_ || !m->visible_) return false;
    return true;
}

MenuItem& MenuItem::addChild(std::string name, std::string caption, int helpId) {
    children_.push_back(std::make_unique<MenuItem>(window_, this, std::move(name), std::move(caption), helpId));
    return *children_.back();
}

void MenuItem::raiseClick() {
    // A click runs only for a leaf that has a handler and whose chain up to the menu bar is all
    // enabled and visible; an item with children just opens its submenu.
    if (!click_ || !available() || !children_.empty()) return;
    window_.app().raise(click_);
}

} // namespace forms
