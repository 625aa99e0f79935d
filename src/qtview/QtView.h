#pragma once
// The Qt view of the forms model: one top-level widget per model window,
// one child widget per control, a menu bar per menu tree. It owns no
// behaviour: it draws what the model tells it and hands what a person does
// to the model's user* input (InputRouter), then mirrors the outcome.
//
// Writes from the model into a widget block the widget's signals, so no
// write comes back as input. The view never lets Qt move the focus on its
// own (every widget has Qt::NoFocus); it sets the focus where the model's
// focusChanged says. The repeats of a held key reach only the window that
// took its press (HeldKeys), never a window a box closing left in front.
// The view must not outlive the Application.

#include "platform/forms/Application.h"
#include "platform/forms/ViewObserver.h"
#include "qtview/Convert.h"

#include <QObject>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class QAction;
class QEventLoop;
class QMenuBar;
class QWidget;

namespace qtview {

class HeldKeys;
class InputRouter;

// It is the application's nested input loop for a modal window shown by a
// caller that waits for it (forms::ModalLoop): Qt's events run until the
// window goes.
class QtView : public QObject, public forms::ViewObserver, public forms::ModalLoop {
    Q_OBJECT
public:
    explicit QtView(forms::Application& app);
    ~QtView() override;
    QtView(const QtView&) = delete;
    QtView& operator=(const QtView&) = delete;

    forms::Application& app() const { return app_; }

    // The widgets that show the model (nullptr for what has none).
    QWidget* windowWidget(const forms::Window& w) const;
    QWidget* widget(const forms::Control& c) const;
    // A menu item's action; asking for an item makes the items of its menu.
    QAction* action(const forms::MenuItem& m);
    QMenuBar* menuBar(const forms::Window& w) const;
    // The widget of the model's window in front (nullptr while none is).
    QWidget* frontWindow() const;

    const TwipScale& scale() const { return scale_; }

    // Opens the menu of a menu-bar title, as Alt and its letter do.
    void openMenu(const forms::MenuItem& title);

    // When the model ends the program the event loop is asked to exit; tests
    // that end a model turn that off.
    void setExitOnEnd(bool on) { exitOnEnd_ = on; }

    // ViewObserver
    void controlChanged(forms::Control& c, forms::Prop p) override;
    void windowChanged(forms::Window& w, forms::WindowProp p) override;
    void menuChanged(forms::MenuItem& m) override;
    void focusChanged(forms::Window& w, forms::Control* now) override;
    void programEnded() override;

    // ModalLoop
    void run(forms::Window& w) override;

protected:
    // Resizes of a window's client area: the docked toolbar follows them;
    // a window appearing on the screen takes the keyboard if it is in front.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct WindowParts {
        QWidget* top = nullptr;
        QWidget* surface = nullptr; // the client area the controls sit on
        QMenuBar* menuBar = nullptr;
    };

    WindowParts& ensureWindow(forms::Window& w);
    QWidget* ensureControl(forms::Control& c, QWidget* surface);
    void showLate(forms::Control& c);
    bool built(forms::Window& w);
    void buildMenus(forms::Window& w, QMenuBar& bar);
    void addMenuItem(forms::MenuItem& m, QWidget& into, bool withItems);
    void fillMenu(forms::MenuItem& title);
    void syncMenus(const std::vector<std::unique_ptr<forms::MenuItem>>& items);
    QAction* builtAction(const forms::MenuItem& m) const; // nullptr until made
    void syncWindow(forms::Window& w);
    void syncWindowProp(forms::Window& w, forms::WindowProp p);
    void syncControl(forms::Control& c);
    void syncProp(forms::Control& c, QWidget& widget, forms::Prop p);
    void syncColors(forms::Control& c, QWidget& widget);
    void syncMenu(forms::MenuItem& m);
    void mirrorFocus(forms::Window& w);
    void activateWhenExposed(QWidget& top);
    void watchExposure(QWidget* top);

    forms::Application& app_;
    std::unique_ptr<InputRouter> router_;
    std::unique_ptr<HeldKeys> heldKeys_;
    TwipScale scale_;
    bool exitOnEnd_ = true;
    std::unordered_map<const forms::Window*, WindowParts> windows_;
    std::unordered_map<const forms::Control*, QWidget*> controls_;
    std::unordered_map<const forms::MenuItem*, QAction*> actions_;
    // The bar titles whose menus hold their items.
    std::unordered_set<const forms::MenuItem*> filledMenus_;
    // The nested loops running, innermost last, with the window each waits on.
    std::vector<std::pair<const forms::Window*, QEventLoop*>> modalLoops_;
};

} // namespace qtview
