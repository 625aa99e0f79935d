// The Qt view end to end: a small model window drawn by QtView, driven with
// real Qt events, checked on both sides: what the model's procedures heard
// and what the widgets show.
#include "platform/dialogs/MsgBox.h"
#include "platform/forms/Application.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Window.h"
#include "platform/text/VbText.h"
#include "qtview/Convert.h"
#include "qtview/Grab.h"
#include "qtview/QtDialogs.h"
#include "qtview/QtHelpViewer.h"
#include "qtview/QtView.h"
#include "qt_app.h"
#include "../unit/event_log.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using forms::ControlKind;
using V = std::vector<std::string>;

using qttest::qtApp;

const forms::Font kArialBold{"Arial", 9.75, true};

const forms::ControlDef kControls[] = {
    {.name = "tbrTools", .kind = ControlKind::Toolbar, .width = 4800, .height = 495, .tabIndex = 9},
    {.name = "cmdGo", .kind = ControlKind::CommandButton, .text = "&Go", .width = 900, .height = 495,
     .font = kArialBold, .tabIndex = 5, .container = "tbrTools"},
    {.name = "lblName", .kind = ControlKind::Label, .text = "&Name:", .left = 120, .top = 720, .width = 900,
     .height = 285, .foreColor = forms::kYellow, .tabIndex = 0},
    {.name = "txtName", .kind = ControlKind::TextBox, .left = 1080, .top = 690, .width = 2400, .height = 315,
     .font = {"Arial", 9.75}, .backColor = forms::kWhite, .tabIndex = 1},
    {.name = "lstFormat", .kind = ControlKind::ListBox, .left = 120, .top = 1200, .width = 1800, .height = 1000,
     .tabIndex = 2},
    {.name = "optPage", .index = 0, .kind = ControlKind::OptionButton, .text = "Page &1", .left = 2160,
     .top = 1200, .width = 1320, .height = 300, .backColor = forms::kButtonFaceColor, .tabIndex = 3},
    {.name = "optPage", .index = 1, .kind = ControlKind::OptionButton, .text = "Page &2", .left = 2160,
     .top = 1560, .width = 1320, .height = 300, .backColor = forms::kButtonFaceColor, .tabIndex = 4},
    {.name = "lblHead", .kind = ControlKind::Label, .text = "  Two blanks && a\r\nsecond line", .left = 120,
     .top = 2400, .width = 3360, .height = 500, .backColor = forms::kYellow, .tabIndex = 6},
    {.name = "txtSwitch", .kind = ControlKind::TextBox, .text = "Auto Save On", .left = 3600, .top = 1200,
     .width = 1200, .height = 285, .font = {"Arial", 8.25, true}, .backColor = forms::kMenuBarColor,
     .foreColor = forms::kBlue, .alignment = forms::Alignment::Center, .tabIndex = 7},
};
const forms::MenuDef kMenus[] = {
    {.level = 1, .name = "mnuFile", .caption = "&File"},
    {.level = 2, .name = "mnuExit", .caption = "E&xit"},
    {.level = 1, .name = "mnuSort", .caption = "S&ort"},
};
const forms::WindowDef kWindow{.name = "frmView", .caption = "View Test", .width = 4920, .height = 3100,
                               .backColor = forms::kBlue, .font = {"MS Sans Serif", 8.25},
                               .controls = kControls, .menus = kMenus};

// A window whose every procedure writes into a log, drawn by a QtView.
struct ViewHarness {
    forms::Application app{"View Test App"};
    qtview::QtDialogs dialogs;
    forms::Window& w = app.addWindow(kWindow);
    std::vector<std::string> log;
    std::unique_ptr<qtview::QtView> view;

    ViewHarness() {
        qtApp();
        app.setDialogs(&dialogs);
        formstest::LogEvents(w, log, {"mnuExit", "mnuSort"});
        // The view also passes on the pointer's moves.
        for (auto& c : w.controls()) {
            const std::string n = c->displayName();
            c->events().mouseMove = [this, n](int, int, int, int, int) { log.push_back(n + ".MouseMove"); };
        }
        w.events().mouseMove = [this](int, int, int, int) { log.push_back("Form.MouseMove"); };
        view = std::make_unique<qtview::QtView>(app);
        view->setExitOnEnd(false);
        for (auto item : {"VHS", "Laser", "DVD"}) w.listBox("lstFormat").addItem(item);
        w.show();
        QApplication::processEvents();
        log.clear();
    }
    ~ViewHarness() { view.reset(); }

    QWidget& top() { return *view->windowWidget(w); }
    template <class T = QWidget> T& widget(const char* name, int index = -1) {
        auto* shown = qobject_cast<T*>(view->widget(w.control(name, index)));
        EXPECT_NE(shown, nullptr) << name;
        return *shown;
    }
    V take() { return std::exchange(log, {}); }
};

void click(QWidget& target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF global = target.mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &release);
}

// A point of a line edit where a press puts the cursor before character
// `index`: the middle of the stretch that Qt maps to that position.
QPoint pointAt(QLineEdit& line, int index) {
    const int y = line.height() / 2;
    int first = -1, last = -1;
    for (int x = 0; x < line.width(); ++x)
        if (line.cursorPositionAt({x, y}) == index) {
            if (first < 0) first = x;
            last = x;
        }
    return {(first + last) / 2, y};
}

void moveOver(QWidget& target, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), target.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &move);
}

// A key as the window system hands it over: to the focused widget.
bool key(QWidget& window, int qtKey, Qt::KeyboardModifiers mods = {}, const QString& text = {}) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    QCoreApplication::sendEvent(target, &release);
    return press.isAccepted();
}

void type(QWidget& window, const QString& text) {
    for (QChar ch : text) key(window, ch.toUpper().unicode(), {}, QString(ch));
}

using qttest::answerNextModal;

TEST(QtView, DrawsTheModelWindowAtItsTwipsGeometryWithItsFontsColoursAndMenus) {
    ViewHarness h;
    const qtview::TwipScale& s = h.view->scale();
    EXPECT_EQ(h.top().windowTitle(), "View Test");

    // Geometry: twips / 15 at 96 dpi; a toolbar's controls sit inside it.
    auto& name = h.widget<QLineEdit>("txtName");
    EXPECT_EQ(name.geometry(), QRect(s.px(1080), s.px(690), s.px(2400), s.px(315)));
    auto& go = h.widget<QPushButton>("cmdGo");
    EXPECT_EQ(go.parentWidget(), &h.widget("tbrTools"));
    EXPECT_EQ(go.text(), "&Go");
    EXPECT_TRUE(go.shortcut().isEmpty()) << "the model answers Alt+G, not Qt";

    // Fonts: Windows names to the faces installed here.
    EXPECT_EQ(go.font().family(), "Liberation Sans");
    EXPECT_TRUE(go.font().bold());
    EXPECT_EQ(go.font().pixelSize(), s.px(195)) << "9.75 points are 195 twips";
    EXPECT_EQ(h.widget("lblName").font().family(), "Liberation Sans") << "the window font, MS Sans Serif";

    // Colours: plain values, system colours from the palette, default left alone.
    auto& sw = h.widget<QLineEdit>("txtSwitch");
    EXPECT_EQ(sw.palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(sw.palette().color(QPalette::Base), QApplication::palette("QMenuBar").color(QPalette::Window));
    EXPECT_EQ(sw.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(h.widget("lblName").palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_FALSE(h.widget("lblName").autoFillBackground());
    EXPECT_EQ(h.widget("lstFormat").palette().color(QPalette::Base),
              QApplication::palette("QListWidget").color(QPalette::Base));

    // Captions: access marks underlined, "&&" as "&", blanks and line breaks kept.
    const QString head = h.widget<QLabel>("lblHead").text();
    EXPECT_TRUE(head.contains("  Two blanks &amp; a<br>second line")) << head.toStdString();
    EXPECT_TRUE(h.widget<QLabel>("lblName").text().contains("<u>N</u>ame:"));
    // A caption that code writes is data: "&" shows as itself.
    h.w.control("lblName").setCaption("B&W");
    EXPECT_EQ(h.widget<QLabel>("lblName").text(), "B&W");
    EXPECT_EQ(h.widget<QLabel>("lblName").textFormat(), Qt::PlainText);

    // Stacking: the first control listed is drawn on top of later ones.
    const auto siblings = h.widget("lblName").parentWidget()->children();
    EXPECT_GT(siblings.indexOf(&h.widget("tbrTools")), siblings.indexOf(&h.widget("lblName")));
    EXPECT_GT(siblings.indexOf(&h.widget("lblName")), siblings.indexOf(&h.widget("lblHead")));

    // Menus: a title opens a menu; a bar command is an action on the bar itself.
    // An item changed before its menu first opens shows as changed.
    QMenuBar* bar = h.view->menuBar(h.w);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), "&File");
    QMenu* file = bar->actions()[0]->menu();
    ASSERT_NE(file, nullptr);
    h.w.menu("mnuExit").setEnabled(false);
    file->popup({0, 0});
    ASSERT_EQ(file->actions().size(), 1);
    EXPECT_EQ(file->actions()[0]->text(), "E&xit");
    EXPECT_FALSE(file->actions()[0]->isEnabled());
    file->hide();
    EXPECT_EQ(bar->actions()[1]->menu(), nullptr);
    EXPECT_FALSE(bar->isNativeMenuBar());

    // Model changes reach the widgets; a hidden container hides its children.
    h.w.menu("mnuExit").setEnabled(true);
    EXPECT_TRUE(h.view->action(h.w.menu("mnuExit"))->isEnabled());
    h.w.control("tbrTools").setVisible(false);
    EXPECT_FALSE(go.isVisible());
    h.w.control("tbrTools").setVisible(true);
    EXPECT_TRUE(go.isVisible());
    h.w.setCaption("Caf\xE9 Reel");
    EXPECT_EQ(h.top().windowTitle(), QString::fromUtf8("Caf\u00e9 Reel"));
    // A note of the view's own follows the caption in the title bar only.
    h.w.setTitleNote(" (read-only)");
    EXPECT_EQ(h.top().windowTitle(), QString::fromUtf8("Caf\u00e9 Reel (read-only)"));
    EXPECT_EQ(h.w.caption(), "Caf\xE9 Reel");

    h.w.option("optPage", 1).setValue(true);
    h.w.listBox("lstFormat").setListIndex(1);
    const QImage shot = qtview::grabWindow(h.w);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QCoreApplication::applicationDirPath() + "/qtview_window.png"));
}

TEST(QtView, TheToolbarDocksToTheTopAndSpansTheClientAreaAsTheWindowGrows) {
    ViewHarness h;
    const qtview::TwipScale& s = h.view->scale();
    auto& bar = h.widget("tbrTools");
    QWidget& client = *bar.parentWidget();
    EXPECT_EQ(bar.geometry(), QRect(0, 0, client.width(), s.px(495)));
    h.top().resize(h.top().width() + 240, h.top().height() + 60);
    QApplication::processEvents();
    EXPECT_GE(client.width(), s.px(4920) + 240);
    EXPECT_EQ(bar.geometry(), QRect(0, 0, client.width(), s.px(495)));
    // What it holds keeps its designed place.
    EXPECT_EQ(h.widget("cmdGo").geometry(), QRect(0, 0, s.px(900), s.px(495)));
}

// What is on the screen, not a fresh rendering: a row the view forgot to
// repaint still shows there as it was.
TEST(QtView, AListRowLeftByTheSelectionIsPaintedPlainAgain) {
    ViewHarness h;
    auto& list = h.widget<QListWidget>("lstFormat");
    h.app.userFocus(h.w.control("lstFormat"), forms::FocusSource::Mouse);
    for (int i = 0; i < 3; ++i) {
        h.app.userKey(forms::key::Down);
        QApplication::processEvents();
    }
    ASSERT_EQ(h.w.listBox("lstFormat").listIndex(), 2);
    const QImage screen = h.top().screen()->grabWindow(h.top().winId()).toImage();
    const QColor highlight = list.palette().color(QPalette::Active, QPalette::Highlight);
    auto highlighted = [&](int row) {
        const QRect r = list.visualItemRect(list.item(row));
        const QPoint p = list.viewport()->mapTo(&h.top(), QPoint(r.right() - 4, r.center().y()));
        const QColor c = screen.pixelColor(p * screen.devicePixelRatio());
        return std::abs(c.red() - highlight.red()) + std::abs(c.green() - highlight.green()) +
                   std::abs(c.blue() - highlight.blue()) < 24;
    };
    EXPECT_FALSE(highlighted(0));
    EXPECT_FALSE(highlighted(1));
    EXPECT_TRUE(highlighted(2));
}

TEST(QtView, ClicksTypingAndPicksReachTheModelAsAPersonGivesThem) {
    ViewHarness h;
    // A real button click: focus, then MouseDown and Click.
    h.widget<QPushButton>("cmdGo").click();
    EXPECT_EQ(h.take(), (V{"txtName.LostFocus", "cmdGo.GotFocus", "cmdGo.MouseDown", "cmdGo.Click"}));

    // A press into the box moves the focus there and, released, clicks it;
    // typing goes through the model.
    auto& name = h.widget<QLineEdit>("txtName");
    click(name, {5, 5});
    type(h.top(), QString::fromUtf8("a\u00e9"));
    EXPECT_EQ(h.w.textBox("txtName").text(), "a\xE9");
    EXPECT_EQ(name.text(), QString::fromUtf8("a\u00e9"));
    EXPECT_EQ(h.take(), (V{"cmdGo.LostFocus", "txtName.GotFocus", "txtName.MouseDown", "txtName.Click",
                           "txtName.KeyPress 97", "txtName.Change", "txtName.KeyPress 233", "txtName.Change"}));
    key(h.top(), Qt::Key_Backspace);
    EXPECT_EQ(h.w.textBox("txtName").text(), "a");
    EXPECT_EQ(name.text(), "a");
    h.take();

    // A press on a list item picks it.
    auto& list = h.widget<QListWidget>("lstFormat");
    click(*list.viewport(), list.visualItemRect(list.item(2)).center());
    EXPECT_EQ(h.w.listBox("lstFormat").listIndex(), 2);
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(h.take(), (V{"txtName.LostFocus", "lstFormat.GotFocus", "lstFormat.Click", "lstFormat.MouseDown"}));
    // A letter typed in the list: the model searches, the list shows its choice.
    type(h.top(), "v");
    EXPECT_EQ(h.w.listBox("lstFormat").listIndex(), 0);
    EXPECT_EQ(list.currentRow(), 0);
    type(h.top(), "L");
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(h.take(), (V{"lstFormat.KeyPress 118", "lstFormat.Click", "lstFormat.KeyPress 76", "lstFormat.Click"}));

    // Options: the model clears the group; a second click on a selected one
    // changes nothing, though Qt toggled the button off by itself.
    auto& one = h.widget<QRadioButton>("optPage", 0);
    auto& two = h.widget<QRadioButton>("optPage", 1);
    one.click();
    two.click();
    EXPECT_FALSE(one.isChecked());
    EXPECT_TRUE(two.isChecked());
    h.take();
    two.click();
    EXPECT_TRUE(two.isChecked());
    EXPECT_TRUE(h.w.option("optPage", 1).value());
    EXPECT_EQ(h.take(), (V{"optPage(1).MouseDown"}));

    // Mouse moves: over a control its MouseMove, over the bare surface the window's.
    moveOver(h.widget("lblName"), {3, 3});
    moveOver(*h.widget("lblName").parentWidget(), {2, h.widget("lblHead").geometry().bottom() + 4});
    EXPECT_EQ(h.take(), (V{"lblName.MouseMove", "Form.MouseMove"}));

    // A press on a label: its MouseDown and Click; labels take no focus.
    click(h.widget("lblHead"), {4, 4});
    EXPECT_EQ(h.take(), (V{"lblHead.MouseDown", "lblHead.Click"}));

    // A menu command, chosen in Qt.
    h.view->action(h.w.menu("mnuSort"))->trigger();
    EXPECT_EQ(h.take(), (V{"mnuSort.Click"}));
}

// A procedure that runs on a click (and may bring up a box, as a refused
// switch does) meets the option as the model has it, not as Qt marked it on
// its own: unmarked until the model selects it.
TEST(QtView, AnOptionShowsNoMarkOfQtsOwnWhileItsClickRuns) {
    ViewHarness h;
    auto& one = h.widget<QRadioButton>("optPage", 0);
    ASSERT_FALSE(h.w.option("optPage", 0).value());
    std::optional<bool> markedAtMouseDown;
    h.w.control("optPage", 0).events().mouseDown = [&](int, int, int, int, int) {
        markedAtMouseDown = one.isChecked();
    };
    one.click();
    EXPECT_EQ(markedAtMouseDown, std::optional<bool>(false));
    EXPECT_TRUE(one.isChecked());
    EXPECT_TRUE(h.w.option("optPage", 0).value());
}

// A person mends a typo inside a word: the mouse and the selecting keys set
// the model's insertion point and selection, and typing replaces what is
// selected.
TEST(QtView, ClicksDragsAndSelectingKeysEditInsideTheText) {
    ViewHarness h;
    auto& model = h.w.textBox("txtName");
    model.setText("The Godfther Part II");
    auto& name = h.widget<QLineEdit>("txtName");
    QApplication::processEvents();
    const auto at = [&](int index) { return pointAt(name, index); };

    click(name, at(8)); // between "Godf" and "ther"
    EXPECT_EQ(model.selStart(), 8u);
    type(h.top(), "a");
    EXPECT_EQ(model.text(), "The Godfather Part II");
    EXPECT_EQ(name.cursorPosition(), 9);

    struct Step {
        int qtKey;
        Qt::KeyboardModifiers mods;
        std::size_t selStart, selLength;
    };
    const Step steps[] = {
        {Qt::Key_End, {}, 21, 0},
        {Qt::Key_Left, Qt::ShiftModifier, 20, 1},
        {Qt::Key_Left, Qt::ShiftModifier, 19, 2},
        {Qt::Key_Home, Qt::ShiftModifier, 0, 21},
        {Qt::Key_Right, {}, 21, 0}, // drops the selection at its far end
        {Qt::Key_Home, {}, 0, 0},
        {Qt::Key_End, Qt::ShiftModifier, 0, 21},
        {Qt::Key_Left, {}, 0, 0},
        {Qt::Key_Right, Qt::ShiftModifier, 0, 1},
        {Qt::Key_A, Qt::ControlModifier, 0, 21},
    };
    for (const auto& s : steps) {
        key(h.top(), s.qtKey, s.mods);
        EXPECT_EQ(model.selStart(), s.selStart) << s.qtKey;
        EXPECT_EQ(model.selLength(), s.selLength) << s.qtKey;
        EXPECT_EQ(name.selectionLength(), static_cast<int>(s.selLength)) << "shown as the model holds it";
    }

    // A drag from "Part" to the end selects it; typing replaces it.
    QMouseEvent press(QEvent::MouseButtonPress, at(14), name.mapToGlobal(QPointF(at(14))), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&name, &press);
    const QPoint end = at(21) + QPoint(20, 0);
    QMouseEvent move(QEvent::MouseMove, end, name.mapToGlobal(QPointF(end)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&name, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, end, name.mapToGlobal(QPointF(end)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&name, &release);
    EXPECT_EQ(model.selStart(), 14u);
    EXPECT_EQ(model.selLength(), 7u);
    type(h.top(), "I");
    EXPECT_EQ(model.text(), "The Godfather I");

    // A double click selects the word under the pointer and clicks once.
    h.take();
    QMouseEvent twice(QEvent::MouseButtonDblClick, at(5), name.mapToGlobal(QPointF(at(5))), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    click(name, at(5));
    QCoreApplication::sendEvent(&name, &twice);
    QMouseEvent up(QEvent::MouseButtonRelease, at(5), name.mapToGlobal(QPointF(at(5))), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&name, &up);
    EXPECT_EQ(model.selStart(), 4u);
    EXPECT_EQ(model.selLength(), 9u);
    EXPECT_EQ(h.take(), (V{"txtName.MouseDown", "txtName.Click"}));

    // Ctrl+C copies the selection; Ctrl+V pastes, cut to what MaxLength leaves.
    key(h.top(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Godfather");
    model.setMaxLength(20);
    key(h.top(), Qt::Key_End);
    key(h.top(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(model.text(), "The Godfather IGodfa");
    EXPECT_EQ(name.text(), "The Godfather IGodfa");
}

TEST(QtView, KeysGoToTheModelWhichDecidesWhereTheFocusGoes) {
    ViewHarness h;
    QWidget& top = h.top();
    ASSERT_EQ(top.focusWidget(), &h.widget("txtName"));

    // Qt's own shortcuts never see a key of a model window.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_G, Qt::AltModifier);
    override.ignore();
    QCoreApplication::sendEvent(top.focusWidget(), &override);
    EXPECT_TRUE(override.isAccepted());

    struct Case {
        int qtKey;
        Qt::KeyboardModifiers mods;
        const char* focusAfter;
        V log;
    };
    const Case cases[] = {
        {Qt::Key_Tab, {}, "lstFormat", {"txtName.LostFocus", "lstFormat.GotFocus"}},
        {Qt::Key_Down, {}, "lstFormat", {"lstFormat.Click"}},
        {Qt::Key_Backtab, Qt::ShiftModifier, "txtName", {"lstFormat.LostFocus", "txtName.GotFocus"}},
        {Qt::Key_Return, {}, "txtName", {"txtName.KeyPress 13"}},
        {Qt::Key_G, Qt::AltModifier, "cmdGo", {"txtName.LostFocus", "cmdGo.GotFocus", "cmdGo.Click"}},
        {Qt::Key_2, Qt::AltModifier, "optPage",
         {"cmdGo.LostFocus", "optPage(1).GotFocus", "optPage(1).MouseDown", "optPage(1).Click"}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(key(top, c.qtKey, c.mods)) << c.qtKey;
        EXPECT_EQ(h.take(), c.log) << c.qtKey;
        forms::Control* focused = h.w.focused();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->name(), c.focusAfter);
        EXPECT_EQ(top.focusWidget(), h.view->widget(*focused)) << c.qtKey;
    }
    EXPECT_EQ(h.w.listBox("lstFormat").listIndex(), 0);
    EXPECT_EQ(h.widget<QListWidget>("lstFormat").currentRow(), 0);

    // Alt and a menu title's letter, where no control answers: its menu opens.
    key(top, Qt::Key_F, Qt::AltModifier);
    QMenuBar* bar = h.view->menuBar(h.w);
    EXPECT_EQ(bar->activeAction(), h.view->action(h.w.menu("mnuFile")));
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    EXPECT_TRUE(h.take().empty());
}

TEST(QtView, MessageBoxFromAClickProcedureIsAnsweredInQtAndMovesNoFocus) {
    ViewHarness h;
    platform::MsgResult answer = platform::MsgResult::Ok;
    h.w.control("cmdGo").events().click = [&](int) {
        answer = platform::MsgBox(h.app, "Save the changes?", platform::MsgButtons::YesNo,
                                  platform::MsgIcon::Question, "Reset");
        h.log.push_back("answered");
    };
    QString seenText, seenTitle;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    bool escapeClosed = false;
    std::function<void()> answerBox = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, answerBox); // not up yet
            return;
        }
        seenText = box->text();
        seenTitle = box->windowTitle();
        seenIcon = box->icon();
        // Escape is no answer to a Yes/No box.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &escape);
        escapeClosed = !box->isVisible();
        box->button(QMessageBox::No)->click();
    };
    QTimer::singleShot(0, answerBox);
    h.widget<QPushButton>("cmdGo").click();

    EXPECT_EQ(seenText, "Save the changes?");
    EXPECT_EQ(seenTitle, "Reset");
    EXPECT_EQ(seenIcon, QMessageBox::Question);
    EXPECT_FALSE(escapeClosed);
    EXPECT_EQ(answer, platform::MsgResult::No);
    // The box took Qt's focus and gave it back: the model heard nothing of it.
    EXPECT_EQ(h.take(), (V{"txtName.LostFocus", "cmdGo.GotFocus", "cmdGo.MouseDown", "answered"}));
    QApplication::processEvents();
    EXPECT_TRUE(h.take().empty());
    EXPECT_EQ(h.top().focusWidget(), &h.widget("cmdGo"));
}

// A key event as X hands it over, at `time` in milliseconds, to the
// focused widget of `window`.
void keyAt(QWidget& window, QEvent::Type type, int qtKey, quint64 time, bool autoRepeat = false,
           const QString& text = {}) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QKeyEvent e(type, qtKey, Qt::NoModifier, text, autoRepeat);
    e.setTimestamp(time);
    QCoreApplication::sendEvent(target, &e);
}

// What X sends to `window` while a key pressed at `pressedAt` stays down: a
// repeat Qt knows for one, a repeat Qt takes for a release and a new press
// (it reads the release before the press of the same time is queued), then
// the key's release.
void holdAfterPress(QWidget& window, int qtKey, quint64 pressedAt, const QString& text = {}) {
    keyAt(window, QEvent::KeyRelease, qtKey, pressedAt + 660, true, text);
    keyAt(window, QEvent::KeyPress, qtKey, pressedAt + 660, true, text);
    keyAt(window, QEvent::KeyRelease, qtKey, pressedAt + 700, false, text);
    keyAt(window, QEvent::KeyPress, qtKey, pressedAt + 700, false, text);
    keyAt(window, QEvent::KeyRelease, qtKey, pressedAt + 720, false, text);
}

// The boxes a click procedure opens, each answered by Enter.
const std::pair<const char*, std::function<void(forms::Application&)>> kEnterBoxes[] = {
    {"message box",
     [](forms::Application& app) {
         platform::MsgBox(app, "The record could not be saved.", platform::MsgButtons::Ok,
                          platform::MsgIcon::Exclamation, "");
     }},
    {"input box", [](forms::Application& app) { platform::InputBox(app, "Enter File No To Search:", "GO TO"); }},
};

// Enter held on a box: the press answers it, and the repeats that follow go
// to the window behind it, where Enter would press the focused button again.
TEST(QtView, AKeyHeldOnABoxReachesNoControlBehindIt) {
    ViewHarness h;
    for (const auto& [what, open] : kEnterBoxes) {
        h.w.control("cmdGo").setFocus();
        QApplication::processEvents();
        // Only the first click opens the box: a click too many shows in the
        // count and waits for no answer.
        int clicks = 0;
        h.w.control("cmdGo").events().click = [&, open = open](int) {
            if (++clicks == 1) open(h.app);
        };
        bool answered = false;
        answerNextModal<QDialog>([&](QDialog& box) {
            keyAt(box, QEvent::KeyPress, Qt::Key_Return, 1000, false, "\r");
            answered = !box.isVisible();
        });
        keyAt(h.top(), QEvent::KeyPress, Qt::Key_Return, 900, false, "\r");
        ASSERT_TRUE(answered) << what;
        holdAfterPress(h.top(), Qt::Key_Return, 1000, "\r");
        EXPECT_EQ(clicks, 1) << what;

        // Enter pressed anew presses the button.
        keyAt(h.top(), QEvent::KeyPress, Qt::Key_Return, 2000, false, "\r");
        EXPECT_EQ(clicks, 2) << what;
        keyAt(h.top(), QEvent::KeyRelease, Qt::Key_Return, 2050, false, "\r");
    }
}

// Enter held on a button that opens a box: the repeats do not answer the
// box before it is read. A key held inside one window still repeats there.
TEST(QtView, AKeyHeldOnAButtonLeavesTheBoxItOpenedUp) {
    ViewHarness h;
    for (const auto& [what, open] : kEnterBoxes) {
        h.w.control("cmdGo").setFocus();
        QApplication::processEvents();
        h.w.control("cmdGo").events().click = [&, open = open](int) { open(h.app); };
        bool upAfterRepeats = false, answered = false;
        answerNextModal<QDialog>([&](QDialog& box) {
            holdAfterPress(box, Qt::Key_Return, 3000, "\r");
            upAfterRepeats = box.isVisible();
            keyAt(box, QEvent::KeyPress, Qt::Key_Return, 4000, false, "\r");
            answered = !box.isVisible();
        });
        keyAt(h.top(), QEvent::KeyPress, Qt::Key_Return, 3000, false, "\r");
        EXPECT_TRUE(upAfterRepeats) << what;
        EXPECT_TRUE(answered) << what;
    }

    h.w.control("txtName").setFocus();
    QApplication::processEvents();
    keyAt(h.top(), QEvent::KeyPress, Qt::Key_A, 5000, false, "a");
    holdAfterPress(h.top(), Qt::Key_A, 5000, "a");
    EXPECT_EQ(h.w.textBox("txtName").text(), "aaa");
}

// A fault of the program's own (a control looked up by a name the window
// lacks) in a procedure that a person's input ran stops that input alone:
// the view shows a message (exclamation, OK, the application's title) and
// the program goes on taking input.
TEST(QtView, AnErrorOfTheProgramInAProcedureIsShownAndTheProgramGoesOn) {
    ViewHarness h;
    auto fault = [&h](auto&&...) { h.w.control("cmdMissing"); };
    h.w.control("cmdGo").events().click = fault;
    h.w.control("lblHead").events().click = fault;
    h.w.control("txtName").events().keyPress = fault;
    h.w.menu("mnuSort").onClick() = fault;
    h.w.events().unload = fault;
    const std::vector<std::pair<const char*, std::function<void()>>> inputs = {
        {"button", [&] { h.widget<QPushButton>("cmdGo").click(); }},
        {"label", [&] { click(h.widget("lblHead"), {4, 4}); }},
        {"key", [&] {
             click(h.widget("txtName"), {5, 5});
             type(h.top(), "x");
         }},
        {"menu", [&] { h.view->action(h.w.menu("mnuSort"))->trigger(); }},
        {"close box", [&] { h.top().close(); }},
    };
    for (const auto& [what, input] : inputs) {
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QAbstractButton*> buttons;
        answerNextModal<QMessageBox>([&](QMessageBox& box) {
            text = box.text();
            title = box.windowTitle();
            icon = box.icon();
            buttons = box.buttons();
            box.button(QMessageBox::Ok)->click();
        });
        EXPECT_NO_THROW(input()) << what;
        EXPECT_TRUE(text.contains("frmView has no control cmdMissing")) << what << ": " << text.toStdString();
        EXPECT_EQ(title, "View Test App") << what;
        EXPECT_EQ(icon, QMessageBox::Warning) << what;
        EXPECT_EQ(buttons.size(), 1) << what;
    }
    // Still running, and still taking input.
    EXPECT_FALSE(h.app.ended());
    EXPECT_TRUE(h.top().isVisible());
    h.w.control("txtName").events().keyPress = nullptr;
    click(h.widget("txtName"), {5, 5});
    type(h.top(), "ok");
    EXPECT_EQ(h.w.textBox("txtName").text(), "ok");
}

TEST(QtView, ModelWritesShowWithoutEchoingBackAsInput) {
    ViewHarness h;
    auto& box = h.w.textBox("txtName");
    auto& shown = h.widget<QLineEdit>("txtName");
    box.setText("Hello");
    QApplication::processEvents();
    EXPECT_EQ(shown.text(), "Hello");
    EXPECT_EQ(h.take(), (V{"txtName.Change"}));

    // A Change procedure that rewrites what was typed: the box shows its result.
    box.events().change = [&](int) {
        h.log.push_back("Change " + box.text());
        box.setText(platform::UCase(box.text()));
    };
    box.setText("");
    h.take();
    type(h.top(), "ab");
    QApplication::processEvents();
    EXPECT_EQ(shown.text(), "AB");
    EXPECT_EQ(h.take(), (V{"txtName.KeyPress 97", "Change a", "Change A", "txtName.KeyPress 98", "Change Ab",
                           "Change AB"}));

    // Items and selection written from code show without a Click from Qt.
    auto& list = h.w.listBox("lstFormat");
    list.setListIndex(1);
    list.addItem("Beta");
    QApplication::processEvents();
    EXPECT_EQ(h.widget<QListWidget>("lstFormat").count(), 4);
    EXPECT_EQ(h.widget<QListWidget>("lstFormat").currentRow(), 1);
    EXPECT_EQ(h.take(), (V{"lstFormat.Click"}));
}

// A text longer than its box: a box without the focus shows its first
// characters (a long title in a grid cell reads from its start); the box
// that gets the focus shows the model's insertion point, where typing goes.
TEST(QtView, ABoxWithoutTheFocusShowsItsTextFromTheStart) {
    ViewHarness h;
    auto& name = h.w.textBox("txtName");
    auto& line = h.widget<QLineEdit>("txtName");
    const std::string longTitle = "DR. STRANGELOVE OR: HOW I LEARNED TO STO";
    h.app.userFocus(h.w.control("cmdGo"), forms::FocusSource::Mouse);
    QApplication::processEvents();

    name.setText(longTitle);
    EXPECT_EQ(line.text().toStdString(), longTitle);
    EXPECT_EQ(line.cursorPosition(), 0);

    h.app.userFocus(name, forms::FocusSource::Mouse);
    QApplication::processEvents();
    EXPECT_EQ(line.cursorPosition(), static_cast<int>(longTitle.size()));
    type(h.top(), "P");
    EXPECT_EQ(name.text(), longTitle + "P");
}

TEST(QtView, FocusFollowsTheModelsCodeMovesAndIgnoresQtsOwn) {
    ViewHarness h;
    h.w.control("cmdGo").events().click = [&](int) { h.w.control("lstFormat").setFocus(); };
    h.widget<QPushButton>("cmdGo").click();
    EXPECT_EQ(h.top().focusWidget(), &h.widget("lstFormat"));
    EXPECT_EQ(h.take(), (V{"txtName.LostFocus", "cmdGo.GotFocus", "cmdGo.MouseDown", "cmdGo.LostFocus",
                           "lstFormat.GotFocus"}));

    // Hiding the focused control: the model moves on in tab order, Qt follows.
    h.w.control("lstFormat").setVisible(false);
    EXPECT_EQ(h.top().focusWidget(), &h.widget("optPage", 0));

    // The window losing activation is no focus move of the model.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(h.top().focusWidget(), &out);
    QApplication::processEvents();
    EXPECT_EQ(h.take(), (V{"lstFormat.LostFocus", "optPage(0).GotFocus"}));
}

TEST(QtView, CloseBoxAsksTheModelWhichMayKeepTheWindow) {
    ViewHarness h;
    int cancel = 1;
    h.w.events().unload = [&](int& c) {
        h.log.push_back("Form.Unload");
        c = cancel;
    };
    EXPECT_FALSE(h.top().close());
    EXPECT_TRUE(h.top().isVisible());
    EXPECT_TRUE(h.w.loaded());

    cancel = 0;
    h.top().close();
    EXPECT_FALSE(h.w.loaded());
    EXPECT_TRUE(h.app.ended()); // the last window went
    EXPECT_FALSE(h.top().isVisible());
    EXPECT_EQ(h.take(), (V{"Form.Unload", "Form.Unload"}));
}

// A second window over the first: a key in the window behind brings it to
// the model's front, unless the window in front is modal; a caller waiting
// on a modal window runs Qt's events until the window goes.
TEST(QtView, KeysInAWindowBehindBringItForwardUnlessAModalWindowIsUp) {
    ViewHarness h;
    const forms::ControlDef controls[] = {
        {.name = "txtNote", .kind = ControlKind::TextBox, .width = 1200, .height = 285, .tabIndex = 0},
        {.name = "cmdDone", .kind = ControlKind::CommandButton, .text = "Done", .top = 400, .width = 900,
         .height = 400, .tabIndex = 1}};
    const forms::WindowDef def{.name = "frmNote", .caption = "Note", .width = 1500, .height = 900,
                               .controls = controls};
    forms::Window& note = h.app.addWindow(def);
    note.on("cmdDone", [&](forms::ControlEvents& e) { e.click = [&](int) { note.hide(); }; });
    note.show();
    QApplication::processEvents();
    QWidget& noteTop = *h.view->windowWidget(note);
    type(noteTop, "n");
    type(h.top(), "m");
    EXPECT_EQ(note.textBox("txtNote").text(), "n");
    EXPECT_EQ(h.w.textBox("txtName").text(), "m");
    EXPECT_EQ(h.app.activeWindow(), &h.w);

    h.take();
    h.w.on("cmdGo", [&](forms::ControlEvents& e) {
        e.click = [&](int) {
            note.showModalAndWait();
            h.log.push_back(note.visible() ? "back while shown" : "back once hidden");
        };
    });
    QTimer::singleShot(0, [&] {
        type(h.top(), "x"); // beneath the modal window: refused
        type(noteTop, "o");
        click(*h.view->widget(note.control("cmdDone")), QPoint(5, 5));
    });
    h.app.userClick(h.w.control("cmdGo"));
    EXPECT_EQ(h.w.textBox("txtName").text(), "m");
    EXPECT_EQ(note.textBox("txtNote").text(), "no");
    EXPECT_EQ(h.log.back(), "back once hidden");
}

TEST(QtDialogs, InputAndColourDialogsAnswerInTheModelsTerms) {
    qtApp();
    qtview::QtDialogs dialogs;
    QString prompt, title, shownDefault;
    answerNextModal<QInputDialog>([&](QInputDialog& d) {
        prompt = d.labelText();
        title = d.windowTitle();
        shownDefault = d.textValue();
        d.setTextValue(QString::fromUtf8("Caf\u00e9 \u20ac5 \u4e00"));
        d.accept();
    });
    // Windows-1252 both ways; a character it lacks becomes "?".
    EXPECT_EQ(dialogs.inputBox("Enter Director's Name", "FIND BY DIRECTOR", "Ren\xE9"),
              std::optional<std::string>("Caf\xE9 \x80" "5 ?"));
    EXPECT_EQ(prompt, "Enter Director's Name");
    EXPECT_EQ(title, "FIND BY DIRECTOR");
    EXPECT_EQ(shownDefault, QString::fromUtf8("Ren\u00e9"));

    answerNextModal<QInputDialog>([](QInputDialog& d) { d.reject(); });
    EXPECT_EQ(dialogs.inputBox("Genre?", "GENRE", ""), std::nullopt);

    QColor offered;
    answerNextModal<QColorDialog>([&](QColorDialog& d) {
        offered = d.currentColor();
        d.setCurrentColor(QColor(0x12, 0x34, 0x56));
        d.accept();
    });
    EXPECT_EQ(dialogs.chooseColor(forms::kBlue), std::optional<forms::Color>(0x12 + 256 * 0x34 + 65536 * 0x56));
    EXPECT_EQ(offered, QColor(0, 0, 255));

    answerNextModal<QColorDialog>([](QColorDialog& d) { d.reject(); });
    EXPECT_EQ(dialogs.chooseColor(forms::kWhite), std::nullopt);
}

// Right after a menu or another box closed Qt often has no active window;
// the boxes still open over the program's window in front, not apart from it.
TEST(QtDialogs, BoxesOpenOverTheWindowInFrontWhenQtHasNoActiveWindow) {
    ViewHarness h;
    h.dialogs.setOwnerWindow([&h] { return h.view->frontWindow(); });
    {
        QWidget gone;
        gone.show();
        gone.activateWindow();
        QApplication::processEvents();
    }
    ASSERT_EQ(QApplication::activeWindow(), nullptr);

    QWidget* messageOwner = nullptr;
    QWidget* inputOwner = nullptr;
    h.w.control("cmdGo").events().click = [&](int) {
        platform::MsgBox(h.app, "End of file!", platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, "");
        platform::InputBox(h.app, "Enter Genre To Search:", "Search For Genre");
    };
    answerNextModal<QMessageBox>([&](QMessageBox& b) {
        messageOwner = b.parentWidget();
        answerNextModal<QInputDialog>([&](QInputDialog& d) {
            inputOwner = d.parentWidget();
            d.reject();
        });
        b.accept();
    });
    h.app.userClick(h.w.control("cmdGo"));
    EXPECT_EQ(messageOwner, &h.top());
    EXPECT_EQ(inputOwner, &h.top());
}

// The genre and sound prompts break their lines with LF CR; every form of
// break reads as one, in prompts, messages and labels alike.
TEST(QtDialogs, EveryFormOfLineBreakReadsAsOneBreak) {
    qtApp();
    qtview::QtDialogs dialogs;
    const struct {
        const char* text;
        const char* shown;
    } kCases[] = {
        {"Sound:\r\nTHX", "Sound:\nTHX"},
        {"Sound:\n\rTHX", "Sound:\nTHX"},
        {"Sound:\rTHX", "Sound:\nTHX"},
        {"Sound:\nTHX", "Sound:\nTHX"},
        {"AA\n\rCO\n\r\n\rDR", "AA\nCO\n\nDR"},
        {"Sort\r\n\r\nNow", "Sort\n\nNow"},
    };
    for (const auto& c : kCases) {
        QString prompt, message;
        answerNextModal<QInputDialog>([&](QInputDialog& d) {
            prompt = d.labelText();
            d.reject();
        });
        dialogs.inputBox(c.text, "Search For Sound", "");
        answerNextModal<QMessageBox>([&](QMessageBox& b) {
            message = b.text();
            b.accept();
        });
        dialogs.msgBox(c.text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, "SOUND");
        EXPECT_EQ(prompt, c.shown) << c.text;
        EXPECT_EQ(message, c.shown) << c.text;
        EXPECT_EQ(qtview::labelRichText(c.text).count("<br>"), QString(c.shown).count(u'\n')) << c.text;
    }
}

TEST(QtHelpViewer, ShowsTheTopicAskedForAndTheOthersFromItsList) {
    qtApp();
    qtview::QtHelpViewer viewer("Reelkeep Test");
    const auto file = platform::parseHelpText("[0] Contents\nRecord fields\n[150] Record fields\n"
                                              "Caf\xE9 <b>titles</b>\n  indented line\n");
    viewer.showTopic(file, 150);
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_EQ(viewer.shownTopic(), 150);
    auto* text = viewer.window()->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().contains(QString::fromUtf8("Caf\u00e9 <b>titles</b>\n  indented line")))
        << text->toPlainText().toStdString();

    auto* topics = viewer.window()->findChild<QListWidget*>();
    ASSERT_NE(topics, nullptr);
    ASSERT_EQ(topics->count(), 2);
    topics->setCurrentRow(0);
    EXPECT_EQ(viewer.shownTopic(), 0);

    // The list follows the contents, not the topic numbers; topics the
    // contents does not name come last.
    const auto book = platform::parseHelpText("[0] Contents\nSort button\nNew button\n[10] Odd note\n"
                                              "[40] New button\n[390] Sort button\n");
    viewer.showContents(book);
    QStringList listed;
    for (int row = 0; row < topics->count(); ++row) listed << topics->item(row)->text();
    EXPECT_EQ(listed, QStringList({"Contents", "Sort button", "New button", "Odd note"}));

    QString shownError;
    answerNextModal<QMessageBox>([&](QMessageBox& box) {
        shownError = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    viewer.showError("The help file could not be read.");
    EXPECT_EQ(shownError, "The help file could not be read.");
}

} // namespace
