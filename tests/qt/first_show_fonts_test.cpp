// A window's first showing sets each text box in its own font once: the
// font of a container it sits in never reaches it on the way, which would
// lay its text out in a face nobody sees (and load that face).
#include "platform/forms/Application.h"
#include "platform/forms/Window.h"
#include "qtview/Convert.h"
#include "qtview/QtView.h"
#include "qt_app.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using forms::ControlKind;

const forms::ControlDef kControls[] = {
    {.name = "tbrTools", .kind = ControlKind::Toolbar, .width = 4800, .height = 495, .font = {"", 8.25}},
    {.name = "txtFirst", .kind = ControlKind::TextBox, .text = "Auto Save On", .width = 1500, .height = 285,
     .font = {"Arial", 8.25, true}, .container = "tbrTools"},
    {.name = "txtSecond", .kind = ControlKind::TextBox, .text = "Auto Sort On", .top = 240, .width = 1500,
     .height = 285, .font = {"Arial", 9.75, true}, .container = "tbrTools"},
    {.name = "txtOutside", .kind = ControlKind::TextBox, .text = "Title", .top = 720, .width = 2400,
     .height = 315, .font = {"Arial", 12, true}},
};
const forms::WindowDef kWindow{.name = "frmFonts", .caption = "Fonts", .width = 4920, .height = 1500,
                               .font = {"MS Sans Serif", 8.25}, .controls = kControls};

// Counts the font changes each line edit is told of.
struct FontChanges : QObject {
    std::map<std::string, int> count;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FontChange && qobject_cast<QLineEdit*>(watched))
            ++count[watched->objectName().toStdString()];
        return false;
    }
};

TEST(QtViewFirstShow, EachTextBoxTakesOnlyItsOwnFont) {
    QApplication& qt = qttest::qtApp();
    forms::Application app{"Fonts Test"};
    forms::Window& w = app.addWindow(kWindow);
    qtview::QtView view(app);
    view.setExitOnEnd(false);
    FontChanges changes;
    qt.installEventFilter(&changes);
    w.show();
    qt.removeEventFilter(&changes);

    for (const char* name : {"txtFirst", "txtSecond", "txtOutside"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(changes.count[name], 1);
        const forms::Control& box = w.control(name);
        EXPECT_EQ(view.widget(box)->font(), qtview::toQFont(box.font(), view.scale()));
    }
}

} // namespace
