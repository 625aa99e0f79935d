/*
 * Builds a window from its design definition and runs its lifetime. load raises Load once. show
 * makes the window visible and front-most and gives an unfocused window its first tab stop. unload
 * asks the Unload procedure before resetting every control to its design values. Lookups find
 * controls by name and index, or menu items by name anywhere in the tree, and throw when nothing
 * matches. Focus moves go through the application, and nextInTabOrder walks the controls sorted by
 * TabIndex.
 */
#include "platform/forms/Window.h"

#include "platform/forms/Application.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ControlKinds.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/ViewObserver.h"

#include <algorithm>
#include <stdexcept>

namespace forms {

Window::Window(Application& app, const WindowDef& def) : app_(app), def_(def), name_(def.name) {
    build();
}

void Window::build() {
    caption_ = std::string(def_.caption);
    backColor_ = def_.backColor;
    helpId_ = def_.helpId;
    for (const auto& d : def_.controls) controls_.push_back(makeControl(*this, d));
    // Containers are bound in a second pass, once every control exists, so a control may name a
    // container defined after it; an unknown name throws from control().
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const auto& cname = def_.controls[i].container;
        if (!cname.empty()) controls_[i]->setContainer(&control(cname));
    }
    // Menus: a MenuDef of level n belongs to the last item of level n - 1 above it.
    std::vector<MenuItem*> open;
    for (const auto& m : def_.menus) {
        // Levels below 1 count as 1. open is the current chain, with open[k] the last item of
        // level k + 1. After A(1), B(2), C(3), a D(2) trims the chain to [A] and becomes A's
        // child.
        auto level = static_cast<std::size_t>(std::max(1, m.level));
        if (level == 1) {
            menuBar_.push_back(std::make_unique<MenuItem>(*this, nullptr, std::string(m.name),
                                                          std::string(m.caption), m.helpId));
            open.assign(1, menuBar_.back().get());
            continue;
        }
        // A level more than one step deeper than the chain, such as 3 right after a 1, or 2 as the
        // first entry, has no parent and throws.
        if (open.size() < level - 1) throw std::logic_error("menu " + std::string(m.name) + " has no parent");
        open.resize(level - 1);
        open.push_back(&open.back()->addChild(std::string(m.name), std::string(m.caption), m.helpId));
    }
}

void Window::resetToDesign() {
    caption_ = std::string(def_.caption);
    backColor_ = def_.backColor;
    helpId_ = def_.helpId;
    // controls_[i] was built from def_.controls[i], so each control is reset from its own
    // definition; the menus are left as they are.
    for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->reset(def_.controls[i]);
    // Gone with no LostFocus: nothing of an unloaded window runs.
    focused_ = nullptr;
    notifiedFocus_ = nullptr;
}

void Window::setCaption(const std::string& c) {
    if (c == caption_) return;
    caption_ = c;
    app_.notify([&](ViewObserver& o) { o.windowChanged(*this, WindowProp::Caption); });
}

void Window::setTitleNote(const std::string& note) {
    if (note == titleNote_) return;
    titleNote_ = note;
    app_.notify([&](ViewObserver& o) { o.windowChanged(*this, WindowProp::Caption); });
}

void Window::setBackColor(Color c) {
    if (c == backColor_) return;
    backColor_ = c;
    app_.notify([&](ViewObserver& o) { o.windowChanged(*this, WindowProp::BackColor); });
}

void Window::setHelpContextId(int id) {
    if (id == helpId_) return;
    helpId_ = id;
    app_.notify([&](ViewObserver& o) { o.windowChanged(*this, WindowProp::HelpId); });
}

void Window::load() {
    if (loaded_) return;
    loaded_ = true;
    app_.notify([&](ViewObserver& o) { o.windowChanged(*this, WindowProp::Loaded); });
    if (events_.load) app_.raise(events_.load);
}

void Window::show(bool modal) {
    load();
    // The Load procedure may end the program or unload the window again; either one stops the
    // showing here.
    if (app_.ended() || !loaded_) return;
    if (modal_ != modal) {
        modal_ = modal;
        app_.notify([&](ViewObserver& o) { o.windowChanged(*this, WindowProp::Modal); });
    }
    if (!visible_) {
        visible_ = true;
        app_.notify([&](ViewObserver& o) { o.windowChanged(*this, WindowProp::Visible); });
    }
    app_.bringToFront(*this);
    // A window shown with no focus gives it to its first tab stop.
    if (!focused_) app_.moveFocus(*this, nextInTabOrder(nullptr), FocusSource::Code);
}

void Window::showModalAndWait() {
    show(true);
    // The modal loop runs only when one is installed and the window is still visible after show,
    // so a Load that hid or unloaded it returns at once.
    if (ModalLoop* loop = app_.modalLoop(); loop && visible_ && !app_.ended()) loop->run(*this);
}

void Window::hide() {
    load();
    if (!visible_) return;
    visible_ = false;
    app_.leaveFront(*this);
    app_.notify([&](ViewObserver& o) { o.windowChanged(*this, WindowProp::Visible); });
}

bool Window::unload() {
    if (!loaded_) return true;
    int cancel = 0;
    // The Unload procedure keeps the window by setting cancel to nonzero, and then false is
    // returned. If the program ended during it, true is returned without unloading.
    if (events_.unload) app_.raise([&] { events_.unload(cancel); });
    if (cancel != 0 || app_.ended()) return cancel == 0;
    loaded_ = false;
    visible_ = false;
    app_.leaveFront(*this);
    resetToDesign();
    app_.notify([&](ViewObserver& o) { o.windowChanged(*this, WindowProp::Visible); });
    app_.notify([&](ViewObserver& o) { o.windowChanged(*this, WindowProp::Loaded); });
    return true;
}

Control* Window::find(std::string_view name, int index) const {
    for (auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

Control& Window::control(std::string_view name, int index) const {
    if (auto* c = find(name, index)) return *c;
    std::string n(name);
    if (index >= 0) n += "(" + std::to_string(index) + ")";
    throw std::out_of_range(name_ + " has no control " + n);
}

template <class T> static T& as(Control& c, ControlKind k) {
    auto* typed = dynamic_cast<T*>(&c);
    if (!typed) throw std::logic_error(c.displayName() + " is a " + kindName(c.kind()) + ", not a " + kindName(k));
    return *typed;
}

TextBox& Window::textBox(std::string_view n, int i) const { return as<TextBox>(control(n, i), ControlKind::TextBox); }
ListBox& Window::listBox(std::string_view n, int i) const { return as<ListBox>(control(n, i), ControlKind::ListBox); }
OptionButton& Window::option(std::string_view n, int i) const {
    return as<OptionButton>(control(n, i), ControlKind::OptionButton);
}
CheckBox& Window::checkBox(std::string_view n, int i) const { return as<CheckBox>(control(n, i), ControlKind::CheckBox); }

std::vector<Control*> Window::array(std::string_view name) const {
    std::vector<Control*> out;
    for (auto& c : controls_)
        if (c->name() == name) out.push_back(c.get());
    std::sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->index() < b->index(); });
    return out;
}

void Window::on(std::string_view name, const std::function<void(ControlEvents&)>& wire) {
    bool any = false;
    for (auto& c : controls_)
        if (c->name() == name) {
            wire(c->events());
            any = true;
        }
    // Every control with this name is wired, so a whole control array gets the same handlers; a
    // name that matches no control throws.
    if (!any) throw std::out_of_range(name_ + " has no control " + std::string(name));
}

static MenuItem* findIn(const std::vector<std::unique_ptr<MenuItem>>& items, std::string_view name) {
    for (auto& m : items) {
        if (m->name() == name) return m.get();
        // The search is depth-first: an item is checked before its children, and earlier branches
        // before later ones, so with duplicate names the first in that order wins.
        if (auto* f = findIn(m->children(), name)) return f;
    }
    return nullptr;
}

MenuItem* Window::findMenu(std::string_view name) const { return findIn(menuBar_, name); }

MenuItem& Window::menu(std::string_view name) const {
    if (auto* m = findMenu(name)) return *m;
    throw std::out_of_range(name_ + " has no menu item " + std::string(name));
}

void Window::setFocusedRaw(Control* c) { focused_ = c; }

void Window::settleFocus() {
    // When the focused control is no longer focusable, the focus moves on to the next tab stop
    // after it, as a code move.
    if (focused_ && !focused_->focusable()) app_.moveFocus(*this, nextInTabOrder(focused_), FocusSource::Code);
}

std::vector<Control*> Window::tabOrder() const {
    std::vector<Control*> out;
    for (auto& c : controls_)
        if (c->focusable() && c->tabStop()) out.push_back(c.get());
    std::stable_sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    return out;
}

Control* Window::nextInTabOrder(const Control* from, bool backward) const {
    std::vector<Control*> all;
    for (auto& c : controls_) all.push_back(c.get());
    // Unlike tabOrder, every control enters this sort, so a from that is no tab stop still has a
    // place to start after. stable_sort keeps definition order among equal TabIndex values.
    std::stable_sort(all.begin(), all.end(), [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    if (backward) std::reverse(all.begin(), all.end());
    auto n = all.size();
    if (n == 0) return nullptr;
    std::size_t start = 0;
    if (from) {
        auto it = std::find(all.begin(), all.end(), from);
        if (it != all.end()) start = static_cast<std::size_t>(it - all.begin()) + 1;
    }
    for (std::size_t k = 0; k < n; ++k) {
        Control* c = all[(start + k) % n];
        // The walk visits each control once and wraps, skipping from itself. A window whose only
        // tab stop is from therefore returns null, and with from null or absent the walk starts at
        // the first control.
        if (c != from && c->focusable() && c->tabStop()) return c;
    }
    return nullptr;
}

void Window::raiseMouseMove(int button, int shift, int x, int y) {
    if (!events_.mouseMove) return;
    app_.raise([&] { events_.mouseMove(button, shift, x, y); });
}

} // namespace forms
