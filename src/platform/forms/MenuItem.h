#pragma once

#include "platform/forms/Forward.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

// One item of a window's menu tree. An item with children opens a submenu
// and has no Click of its own; an item without children is a command (on
// the menu bar too). A menu click moves no focus.
class MenuItem {
public:
    MenuItem(Window& window, MenuItem* parent, std::string name, std::string caption, int helpId);

    Window& window() const { return window_; }
    MenuItem* parent() const { return parent_; }
    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string&);
    bool enabled() const { return enabled_; }
    void setEnabled(bool);
    bool visible() const { return visible_; }
    void setVisible(bool);
    bool checked() const { return checked_; }
    void setChecked(bool);
    int helpContextId() const { return helpId_; }
    char accessKey() const;
    // Enabled and visible here and in every parent.
    bool available() const;

    const std::vector<std::unique_ptr<MenuItem>>& children() const { return children_; }
    MenuItem& addChild(std::string name, std::string caption, int helpId);

    std::function<void()>& onClick() { return click_; }
    void raiseClick();

private:
    void changed();
    Window& window_;
    MenuItem* parent_;
    std::string name_, caption_;
    bool enabled_ = true, visible_ = true, checked_ = false;
    int helpId_ = 0;
    std::vector<std::unique_ptr<MenuItem>> children_;
    std::function<void()> click_;
};

} // namespace forms
