#include "qtview/QtView.h"

#include "qtview/Pictures.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/forms/Application.h"
#include "platform/forms/Window.h"
#include "qtview/HeldKeys.h"
#include "qtview/InputRouter.h"
#include "qtview/WindowTag.h"
#include "qtview/adapters/ControlAdapter.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWindow>

namespace qtview {

using forms::Prop;

namespace {

// Set on a window handle the view watches: whether it was last on the screen.
constexpr const char* kWatchedProperty = "reelkeepExposed";

double logicalDpi() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

} // namespace

QtView::QtView(forms::Application& app)
    : app_(app), router_(std::make_unique<InputRouter>(app, *this)), heldKeys_(std::make_unique<HeldKeys>()),
      scale_(logicalDpi()) {
    for (auto& w : app_.windows())
        if (w->visible()) syncWindowProp(*w, forms::WindowProp::Visible);
    if (forms::Window* front = app_.activeWindow()) syncWindowProp(*front, forms::WindowProp::Front);
    app_.addObserver(this);
    app_.setModalLoop(this);
}

QtView::~QtView() {
    if (app_.modalLoop() == this) app_.setModalLoop(nullptr);
    app_.removeObserver(this);
    for (auto& [w, parts] : windows_) delete parts.top;
}

QWidget* QtView::windowWidget(const forms::Window& w) const {
    auto it = windows_.find(&w);
    return it == windows_.end() ? nullptr : it->second.top;
}

QWidget* QtView::widget(const forms::Control& c) const {
    auto it = controls_.find(&c);
    return it == controls_.end() ? nullptr : it->second;
}

QAction* QtView::action(const forms::MenuItem& m) {
    if (m.parent() && windows_.count(&m.window())) {
        const forms::MenuItem* title = &m;
        while (title->parent()) title = title->parent();
        for (auto& candidate : m.window().menuBar())
            if (candidate.get() == title) fillMenu(*candidate);
    }
    return builtAction(m);
}

QAction* QtView::builtAction(const forms::MenuItem& m) const {
    auto it = actions_.find(&m);
    return it == actions_.end() ? nullptr : it->second;
}

QMenuBar* QtView::menuBar(const forms::Window& w) const {
    auto it = windows_.find(&w);
    return it == windows_.end() ? nullptr : it->second.menuBar;
}

QWidget* QtView::frontWindow() const {
    const forms::Window* front = app_.activeWindow();
    return front ? windowWidget(*front) : nullptr;
}

QtView::WindowParts& QtView::ensureWindow(forms::Window& w) {
    if (auto it = windows_.find(&w); it != windows_.end()) return it->second;
    WindowParts& parts = windows_[&w];
    parts.top = new QWidget(nullptr, Qt::Window);
    parts.top->setObjectName(QString::fromStdString(w.name()));
    tagWindow(*parts.top, w);
    parts.top->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(parts.top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!w.menuBar().empty()) {
        parts.menuBar = new QMenuBar(parts.top);
        parts.menuBar->setNativeMenuBar(false);
        layout->setMenuBar(parts.menuBar);
        buildMenus(w, *parts.menuBar);
    }
    parts.surface = w.def().picture.empty() ? new QWidget(parts.top)
                                            : new PictureWidget(std::string(w.def().picture), parts.top);
    parts.surface->setAutoFillBackground(true);
    parts.surface->setFocusPolicy(Qt::NoFocus);
    // The controls keep their places when the window grows, as designed.
    parts.surface->setMinimumSize(scale_.px(w.width()), scale_.px(w.height()));
    layout->addWidget(parts.surface);
    router_->watchWindow(*parts.top, *parts.surface, w);
    parts.surface->installEventFilter(this);

    // Controls hidden at first (the list grid, page 2, the pick lists) get
    // their widgets when they are first shown: fewer widgets to start with.
    for (auto& c : w.controls())
        if (c->visible()) ensureControl(*c, parts.surface);
    // Controls are listed topmost first: raising them last to first leaves
    // the first on top.
    for (auto c = w.controls().rbegin(); c != w.controls().rend(); ++c)
        if (QWidget* shown = widget(**c)) shown->raise();
    syncWindow(w);
    parts.top->adjustSize();
    // Every window opens centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = parts.top->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        parts.top->move(frame.topLeft());
    }
    return parts;
}

QWidget* QtView::ensureControl(forms::Control& c, QWidget* surface) {
    if (QWidget* existing = widget(c)) return existing;
    QWidget* parent = c.container() ? ensureControl(*c.container(), surface) : surface;
    QWidget* shown = adapterFor(c.kind()).create(c, parent);
    shown->setObjectName(QString::fromStdString(c.displayName()));
    // Qt never moves the focus by itself; the model says where it goes.
    shown->setFocusPolicy(Qt::NoFocus);
    controls_[&c] = shown;
    router_->watchControl(*shown, c);
    return shown;
}

// Items with children open a menu; the rest are commands, on the bar too.
// The bar's titles are made with the window; the items of a title's menu
// when it first opens, or when something asks for one of them: most runs
// open few of the menus.
void QtView::buildMenus(forms::Window& w, QMenuBar& bar) {
    for (auto& title : w.menuBar()) {
        addMenuItem(*title, bar, false);
        if (QMenu* menu = builtAction(*title)->menu())
            connect(menu, &QMenu::aboutToShow, this, [this, t = title.get()] { fillMenu(*t); });
    }
}

void QtView::addMenuItem(forms::MenuItem& m, QWidget& into, bool withItems) {
    QAction* action = nullptr;
    if (!m.children().empty()) {
        auto* menu = new QMenu(&into);
        if (withItems)
            for (auto& child : m.children()) addMenuItem(*child, *menu, true);
        action = menu->menuAction();
    } else {
        action = new QAction(&into);
        router_->watchMenu(*action, m);
    }
    into.addAction(action);
    actions_[&m] = action;
}

void QtView::fillMenu(forms::MenuItem& title) {
    QMenu* menu = builtAction(title) ? builtAction(title)->menu() : nullptr;
    if (!menu || !filledMenus_.insert(&title).second) return;
    for (auto& child : title.children()) addMenuItem(*child, *menu, true);
    syncMenus(title.children());
}

void QtView::syncMenus(const std::vector<std::unique_ptr<forms::MenuItem>>& items) {
    for (auto& m : items) {
        syncMenu(*m);
        syncMenus(m->children());
    }
}

void QtView::openMenu(const forms::MenuItem& title) {
    QMenuBar* bar = menuBar(title.window());
    QAction* shown = action(title);
    if (bar && shown) bar->setActiveAction(shown);
}

// ---- model to widgets ----

namespace {

int depth(const forms::Control& c) {
    int levels = 0;
    for (const forms::Control* in = c.container(); in; in = in->container()) ++levels;
    return levels;
}

} // namespace

void QtView::syncWindow(forms::Window& w) {
    for (auto p : {forms::WindowProp::Caption, forms::WindowProp::BackColor, forms::WindowProp::Modal})
        syncWindowProp(w, p);
    // The controls inside a container take their own fonts before it takes
    // its font: otherwise Qt passes the container's font down to their text
    // boxes first, which lay their text out again in a font nobody sees.
    std::vector<forms::Control*> innermostFirst;
    for (auto& c : w.controls()) innermostFirst.push_back(c.get());
    std::stable_sort(innermostFirst.begin(), innermostFirst.end(),
                     [](const forms::Control* a, const forms::Control* b) { return depth(*a) > depth(*b); });
    for (forms::Control* c : innermostFirst) syncControl(*c);
    syncMenus(w.menuBar());
}

void QtView::syncWindowProp(forms::Window& w, forms::WindowProp p) {
    WindowParts& parts = ensureWindow(w);
    QSignalBlocker block(parts.top);
    switch (p) {
    case forms::WindowProp::Caption: parts.top->setWindowTitle(toQt(w.caption() + w.titleNote())); break;
    case forms::WindowProp::BackColor: {
        QPalette pal;
        if (auto back = resolveColor(w.backColor())) pal.setColor(QPalette::Window, *back);
        parts.surface->setPalette(pal);
        break;
    }
    case forms::WindowProp::Modal: {
        const auto modality = w.modal() ? Qt::ApplicationModal : Qt::NonModal;
        if (parts.top->windowModality() == modality) break;
        // Qt takes a new modality only while the window is hidden.
        const bool shown = parts.top->isVisible();
        if (shown) parts.top->hide();
        parts.top->setWindowModality(modality);
        if (shown) parts.top->show();
        break;
    }
    case forms::WindowProp::Visible:
        if (w.visible()) {
            parts.top->show();
            watchExposure(parts.top);
            mirrorFocus(w);
        } else {
            parts.top->hide();
        }
        break;
    case forms::WindowProp::Loaded:
        // Loading again resets the controls to their design quietly: show it all.
        syncWindow(w);
        break;
    case forms::WindowProp::Front:
        parts.top->raise();
        activateWhenExposed(*parts.top);
        mirrorFocus(w);
        break;
    case forms::WindowProp::HelpId: break;
    }
}

void QtView::syncControl(forms::Control& c) {
    QWidget* shown = widget(c);
    if (!shown) return;
    for (auto p : {Prop::Font, Prop::Geometry, Prop::Items, Prop::Text, Prop::ListIndex, Prop::Value, Prop::Alignment,
                   Prop::BackColor, Prop::Visible, Prop::Enabled})
        syncProp(c, *shown, p);
}

// The kind's adapter draws what it shows in its own way; the rest is common.
void QtView::syncProp(forms::Control& c, QWidget& shown, Prop p) {
    QSignalBlocker block(&shown);
    if (adapterFor(c.kind()).sync(*this, c, shown, p)) return;
    switch (p) {
    case Prop::Visible: shown.setVisible(c.visible()); break;
    case Prop::Enabled: shown.setEnabled(c.enabled()); break;
    case Prop::BackColor:
    case Prop::ForeColor: syncColors(c, shown); break;
    case Prop::Font: shown.setFont(toQFont(c.font(), scale_)); break;
    case Prop::Geometry:
        shown.setGeometry(scale_.rect(c.left(), c.top(), c.width(), c.height()));
        break;
    default: break; // the model keeps tab order and help topics
    }
}

// The keyboard goes to the window the model has in front. A window that is
// not on the screen yet cannot take it, and the window system may hand it to
// each window as it appears, in its own order: a start-up window loaded by
// another window's load would end in front but without the keyboard. So a
// window is activated only once it is on the screen, and whenever one of the
// model's windows appears, the window in front takes the keyboard again.
void QtView::activateWhenExposed(QWidget& top) {
    const QWindow* handle = top.windowHandle();
    if (handle && handle->isExposed()) top.activateWindow();
}

void QtView::watchExposure(QWidget* top) {
    QWindow* handle = top->windowHandle();
    if (!handle || handle->property(kWatchedProperty).isValid()) return;
    handle->setProperty(kWatchedProperty, handle->isExposed());
    handle->installEventFilter(this);
}

bool QtView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose)
        if (auto* handle = qobject_cast<QWindow*>(watched)) {
            // Only a window appearing counts, not one uncovered again.
            const bool appeared = handle->isExposed() && !handle->property(kWatchedProperty).toBool();
            handle->setProperty(kWatchedProperty, handle->isExposed());
            if (forms::Window* front = app_.activeWindow(); appeared && front && windows_.count(front))
                activateWhenExposed(*windows_.at(front).top);
        }
    // A resize of a window's client area places its toolbar again: it spans it.
    if (event->type() == QEvent::Resize)
        for (auto& [w, parts] : windows_)
            if (parts.surface == watched)
                for (auto& c : w->controls())
                    if (c->kind() == forms::ControlKind::Toolbar)
                        if (QWidget* shown = widget(*c)) syncProp(*c, *shown, Prop::Geometry);
    return QObject::eventFilter(watched, event);
}

void QtView::syncColors(forms::Control& c, QWidget& shown) {
    // An empty palette sets only the roles given; the rest follow the parent.
    const ControlAdapter& adapter = adapterFor(c.kind());
    const QPalette::ColorRole backRole = adapter.backRole(), foreRole = adapter.foreRole();
    QPalette pal;
    // Boxes, lists and buttons draw their frames from the window colour;
    // they keep the system's, not the colour of the form they sit on.
    if (backRole != QPalette::Window) pal.setColor(QPalette::Window, QApplication::palette(&shown).color(QPalette::Window));
    const auto back = resolveColor(c.backColor());
    if (back) {
        pal.setColor(backRole, *back);
        // Option buttons and check boxes fill their background with the
        // Button role, not Window.
        if (backRole == QPalette::Window) pal.setColor(shown.backgroundRole(), *back);
    }
    if (auto fore = resolveColor(c.foreColor())) {
        // Disabled text keeps the greyed colour, as the run time draws it.
        pal.setColor(QPalette::Active, foreRole, *fore);
        pal.setColor(QPalette::Inactive, foreRole, *fore);
    }
    shown.setPalette(pal);
    shown.setAutoFillBackground(back && backRole == QPalette::Window && !c.transparent());
}

void QtView::syncMenu(forms::MenuItem& m) {
    QAction* shown = builtAction(m);
    if (!shown) return;
    QSignalBlocker block(shown);
    if (m.caption() == "-") {
        shown->setSeparator(true);
    } else {
        shown->setText(captionText(m.caption()));
    }
    shown->setEnabled(m.enabled());
    shown->setVisible(m.visible());
    shown->setCheckable(m.checked() || shown->isCheckable());
    shown->setChecked(m.checked());
}

void QtView::mirrorFocus(forms::Window& w) {
    WindowParts& parts = ensureWindow(w);
    if (forms::Control* c = w.focused()) {
        if (QWidget* shown = widget(*c)) {
            // Qt's styles mark the focus on buttons only once Qt itself has
            // moved it with the keyboard, and here the model moves it: keep
            // the mark on for good, so a button with the focus always shows it.
            shown->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            shown->setFocus(Qt::OtherFocusReason);
            syncProp(*c, *shown, Prop::Selection); // a text box's insertion point
        }
    } else if (QWidget* current = parts.top->focusWidget()) {
        current->clearFocus();
    }
}

// ---- ViewObserver ----

void QtView::controlChanged(forms::Control& c, Prop p) {
    if (!built(c.window())) return;
    if (QWidget* shown = widget(c)) {
        syncProp(c, *shown, p);
    } else if (p == Prop::Visible && c.visible()) {
        showLate(c);
    }
}

// A control's first showing: its widget is made now, drawn whole, and put
// in its designed place in the stack: directly under the nearest control
// listed before it, so that it stays above every control listed after it.
void QtView::showLate(forms::Control& c) {
    WindowParts& parts = ensureWindow(c.window());
    QWidget* shown = ensureControl(c, parts.surface);
    const auto& all = c.window().controls();
    QWidget* nearestAbove = nullptr;
    for (auto it = all.begin(); it != all.end() && it->get() != &c; ++it)
        if (QWidget* above = widget(**it); above && above->parentWidget() == shown->parentWidget())
            nearestAbove = above;
    if (nearestAbove)
        shown->stackUnder(nearestAbove);
    else
        shown->raise();
    syncControl(c);
}

void QtView::windowChanged(forms::Window& w, forms::WindowProp p) {
    if (built(w)) syncWindowProp(w, p);
    if (!w.visible())
        for (auto& [waitsOn, loop] : modalLoops_)
            if (waitsOn == &w) loop->quit();
}

void QtView::run(forms::Window& w) {
    if (!w.visible() || app_.ended()) return;
    QEventLoop loop;
    modalLoops_.emplace_back(&w, &loop);
    loop.exec();
    modalLoops_.pop_back();
}

void QtView::menuChanged(forms::MenuItem& m) {
    if (built(m.window())) syncMenu(m);
}

void QtView::focusChanged(forms::Window& w, forms::Control*) {
    if (built(w)) mirrorFocus(w);
}

// A window's widgets are made when it first shows, from the model as it
// then stands; until then nothing of it needs drawing.
bool QtView::built(forms::Window& w) {
    if (windows_.count(&w)) return true;
    if (!w.visible()) return false;
    ensureWindow(w);
    return true;
}

void QtView::programEnded() {
    for (auto& [waitsOn, loop] : modalLoops_) loop->quit();
    for (auto& [w, parts] : windows_) parts.top->hide();
    if (exitOnEnd_) QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace qtview
