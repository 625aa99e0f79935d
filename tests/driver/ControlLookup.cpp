/*
 * Resolves the names a scenario uses to controls, windows and menu items of the running program,
 * and builds the failure text when a name finds nothing. Control lookups walk windowsMainFirst,
 * taking the main window always and the other windows only while they are loaded. Menu lookups
 * take every window, loaded or not, and walk each menu bar depth first. The public find functions
 * return a reference or throw ScenarioFailure, with whyNoControl and didYouMean supplying the near
 * miss.
 */
#include "ControlLookup.h"

#include "ScenarioFailure.h"
#include "ScenarioText.h"
#include "app/Program.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/Window.h"

#include <algorithm>
#include <functional>

namespace scenario {

// Text counts as an array element only when it has a '(' and ends with ')'; the part between goes
// to stoi, so "Text1(5)" gives 5.
ControlName splitControlName(std::string_view text) {
    std::size_t open = text.find('(');
    if (open == std::string_view::npos || text.back() != ')') return {std::string(text), -1};
    return {std::string(text.substr(0, open)), std::stoi(std::string(text.substr(open + 1, text.size() - open - 2)))};
}

// The main window is taken first and skipped in the loop, so it is never listed twice.
std::vector<forms::Window*> windowsMainFirst(app::Program& program) {
    forms::Window* main = &program.mainWindow();
    std::vector<forms::Window*> out{main};
    for (auto& w : program.app().windows())
        if (w.get() != main) out.push_back(w.get());
    return out;
}

namespace {

// Each item is visited before its children, so names come out in menu order, depth first.
void eachMenu(const std::vector<std::unique_ptr<forms::MenuItem>>& items,
              const std::function<void(forms::MenuItem&)>& f) {
    for (auto& m : items) {
        f(*m);
        eachMenu(m->children(), f);
    }
}

// Names from every window, loaded or not, as suggestion candidates.
std::vector<std::string> controlNames(app::Program& program) {
    std::vector<std::string> out;
    for (auto* w : windowsMainFirst(program))
        for (auto& c : w->controls()) out.push_back(c->displayName());
    return out;
}

std::vector<std::string> windowNames(app::Program& program) {
    std::vector<std::string> out;
    for (auto* w : windowsMainFirst(program)) out.push_back(w->name());
    return out;
}

std::vector<std::string> menuNames(app::Program& program) {
    std::vector<std::string> out;
    for (auto* w : windowsMainFirst(program)) eachMenu(w->menuBar(), [&](forms::MenuItem& m) { out.push_back(m.name()); });
    return out;
}

forms::MenuItem* menuIn(app::Program& program, std::string_view name) {
    for (auto* w : windowsMainFirst(program))
        if (auto* m = w->findMenu(name)) return m;
    return nullptr;
}

// Why `name` finds no control in a loaded window, with the nearest miss.
std::string whyNoControl(app::Program& program, std::string_view text) {
    ControlName n = splitControlName(text);
    auto windows = windowsMainFirst(program);
    // First case: the exact control exists, but on a window other than the main one that is not
    // loaded.
    for (auto* w : windows)
        if (w->find(n.name, n.index) && w != windows.front() && !w->loaded())
            return std::string(text) + " is on " + w->name() + ", which is not loaded";
    // Next case: the name matches controls in some window. No index given on an array suggests its
    // first element, an index on a plain control is refused, and otherwise the range is reported,
    // e.g. "has elements 0 to 59, no Text1(60)".
    for (auto* w : windows) {
        auto elements = w->array(n.name);
        if (elements.empty()) continue;
        if (n.index < 0)
            return n.name + " is a control array of " + w->name() + ": name an element, e.g. " +
                   elements.front()->displayName();
        if (elements.front()->index() < 0) return n.name + " of " + w->name() + " is not a control array";
        return n.name + " of " + w->name() + " has elements " + std::to_string(elements.front()->index()) +
               " to " + std::to_string(elements.back()->index()) + ", no " + std::string(text);
    }
    if (program.app().findWindow(text)) return std::string(text) + " is a window, not a control";
    if (menuIn(program, text)) return std::string(text) + " is a menu item: choose it with menu " + std::string(text);
    // Names only the windows actually searched: the main window and the loaded ones.
    std::string searched;
    for (auto* w : windows)
        if (w == windows.front() || w->loaded()) searched += (searched.empty() ? "" : ", ") + w->name();
    // findNamed recognises this message by its "no control " opening, so changing that opening
    // changes findNamed.
    return "no control " + std::string(text) + " in " + searched + didYouMean(text, controlNames(program));
}

forms::Control* controlIn(app::Program& program, std::string_view text) {
    ControlName n = splitControlName(text);
    auto windows = windowsMainFirst(program);
    // The first match in main-first order wins, so a name present on several windows resolves to
    // the main window's control or to the earliest loaded one.
    for (auto* w : windows)
        if (w == windows.front() || w->loaded())
            if (auto* c = w->find(n.name, n.index)) return c;
    return nullptr;
}

} // namespace

forms::Control& findControl(app::Program& program, std::string_view name) {
    if (auto* c = controlIn(program, name)) return *c;
    throw ScenarioFailure(whyNoControl(program, name));
}

forms::ListBox& findList(app::Program& program, std::string_view name) {
    forms::Control& c = findControl(program, name);
    // dynamic_cast accepts a ListBox or any class derived from it.
    if (auto* list = dynamic_cast<forms::ListBox*>(&c)) return *list;
    throw ScenarioFailure(std::string(name) + " is a " + forms::kindName(c.kind()) + ", not a list box");
}

forms::Window& findWindow(app::Program& program, std::string_view name) {
    if (auto* w = program.app().findWindow(name)) return *w;
    std::string why = "no window " + std::string(name);
    // A name that is a control gets that said instead; the suggestion list is appended either way.
    if (controlIn(program, name)) why = std::string(name) + " is a control, not a window";
    throw ScenarioFailure(why + didYouMean(name, windowNames(program)));
}

forms::MenuItem& findMenu(app::Program& program, std::string_view name) {
    if (auto* m = menuIn(program, name)) return *m;
    std::string why = "no menu item " + std::string(name) + " in any window";
    if (controlIn(program, name)) why = std::string(name) + " is a control, not a menu item: click it";
    throw ScenarioFailure(why + didYouMean(name, menuNames(program)));
}

// A name shared by a window and a control resolves to the window, since windows are tried first.
Named findNamed(app::Program& program, std::string_view name) {
    if (auto* w = program.app().findWindow(name)) return {w, nullptr, nullptr};
    if (auto* c = controlIn(program, name)) return {nullptr, c, nullptr};
    if (auto* m = menuIn(program, name)) return {nullptr, nullptr, m};
    std::vector<std::string> all = controlNames(program);
    for (auto& n : windowNames(program)) all.push_back(n);
    for (auto& n : menuNames(program)) all.push_back(n);
    // whyNoControl's specific reasons (unloaded window, array element) are kept. Only its generic
    // "no control" text is widened to suggest among all three kinds.
    std::string why = whyNoControl(program, name);
    if (why.starts_with("no control "))
        why = "no window, control or menu item " + std::string(name) + didYouMean(name, all);
    throw ScenarioFailure(why);
}

} // namespace scenario
