#pragma once
// Turns what a person does to the Qt widgets into the model's user* input.
// The model owns every outcome: typed text, focus moves, selections and
// checked states are swallowed on the Qt side and come back through the
// view once the model has decided.
//
// Focus changes Qt makes on its own (a window losing activation, a modal box
// or a popup opening) are not forwarded at all: only clicks and keys are. A
// key or a press in a window the model does not have in front brings that
// window to the model's front first (Application::userActivate), which the
// model refuses beneath a modal window.

#include "platform/forms/Forward.h"

#include <QObject>

#include <unordered_map>

class QAction;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace qtview {

class QtView;

class InputRouter : public QObject {
    Q_OBJECT
public:
    InputRouter(forms::Application& app, QtView& view);

    void watchWindow(QWidget& top, QWidget& surface, forms::Window& w);
    void watchControl(QWidget& widget, forms::Control& c);
    void watchMenu(QAction& action, forms::MenuItem& m);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The input's way into the model; eventFilter stands guard around it.
    bool filter(QObject* watched, QEvent* event);
    bool activateBy(QObject* watched);
    bool onKey(QKeyEvent& e);
    void onAccessKey(char letter);
    void copySelection();
    bool onMouse(QWidget& target, forms::Control& c, QMouseEvent& e);

    forms::Application& app_;
    QtView& view_;
    // Widgets (and their viewports) to the controls they show.
    std::unordered_map<const QObject*, forms::Control*> controls_;
    std::unordered_map<const QObject*, forms::Window*> tops_, surfaces_;
};

} // namespace qtview
