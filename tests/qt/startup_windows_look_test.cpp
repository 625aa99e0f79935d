// The three start-up windows and the copy window as the Qt view draws
// them, written as PNG files into the build folder for a look
// (startup_opener.png, startup_features.png, startup_quickstart.png,
// copy_window.png); checks that each picture is drawn, not left blank,
// that the copy window's lists show the catalogue's files and drives, and
// that the window left in front by Start takes the keyboard, and that a
// picture button shows when it has the focus.
#include "app/Program.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/forms/Application.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/Window.h"
#include "qtview/Grab.h"
#include "qtview/QtView.h"
#include "../unit/temp_folder.h"
#include "qt_app.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {

// Pictures have many colours; an empty or one-colour window has few.
int colourCount(const QImage& image) {
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
    return static_cast<int>(seen.size());
}

QImage shot(forms::Window& w, const char* file) {
    QApplication::processEvents();
    QImage image = qtview::grabWindow(w);
    EXPECT_FALSE(image.isNull()) << w.name();
    EXPECT_TRUE(image.save(file)) << file;
    return image;
}

// The program started on its opener in a catalogue folder with the given
// flag files ("" for a missing one), drawn by the Qt view.
struct StartedProgram {
    StartedProgram(const std::string& fo, const std::string& fo1) {
        qttest::qtApp();
        folder.write("Movkem.Dat", "");
        if (!fo.empty()) folder.write("Fo", fo);
        if (!fo1.empty()) folder.write("Fo1", fo1);
        program.emplace(app::ProgramSetup{.folder = folder.path().string(), .programFolder = ".",
                                          .dialogs = &dialogs});
        view.emplace(program->app());
        view->setExitOnEnd(false);
        program->start();
    }
    ~StartedProgram() {
        view.reset();
        program.reset();
    }

    unittest::TempFolder folder{"reelkeep-look-"};
    platform::ScriptedDialogs dialogs;
    std::optional<app::Program> program;
    std::optional<qtview::QtView> view;
};

} // namespace

TEST(StartupWindowsLook, EachWindowDrawsItsPictures) {
    StartedProgram started("", "YES\r\n");
    auto& program = *started.program;
    auto& view = *started.view;
    auto& app = program.app();

    auto& opener = app.window("frmOpener");
    const QImage openerShot = shot(opener, "startup_opener.png");
    // 8640 x 7185 twips is 576 x 479 pixels at 96 dpi.
    EXPECT_GE(openerShot.width(), 570);
    EXPECT_GT(colourCount(openerShot), 200) << "the sunset landscape is drawn";

    app.userClick(opener.control("cmdStart"));
    EXPECT_GT(colourCount(shot(app.window("frmInfo"), "startup_features.png")), 50);
    EXPECT_GT(colourCount(shot(app.window("frmQuickStart"), "startup_quickstart.png")), 30);

    app.userClick(app.window("frmQuickStart").control("cmdContinue"));
    app.userMenu(program.mainWindow().menu("mnuCopy"));
    auto& copy = app.window("frmCopy");
    app.userPickItem(copy.listBox("File1"), 0);
    shot(copy, "copy_window.png");
    auto* files = qobject_cast<QListWidget*>(view.widget(copy.control("File1")));
    auto* drives = qobject_cast<QComboBox*>(view.widget(copy.control("Drive1")));
    ASSERT_TRUE(files && drives);
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), "Movkem.Dat");
    EXPECT_EQ(drives->count(), 3);
    EXPECT_EQ(drives->currentText(), "c:");
    EXPECT_TRUE(drives->isEnabled());
    EXPECT_EQ(view.windowWidget(copy)->windowModality(), Qt::ApplicationModal);
}

// Start may leave several windows loaded by one another's loads; the one
// the model has in front must also be the one that takes the keyboard, so
// that Enter or a typed key reaches it and not a window behind it.
TEST(StartupWindowsLook, TheWindowInFrontAfterStartTakesTheKeyboard) {
    struct Case {
        const char* fo;
        const char* fo1;
        const char* front;
    };
    const Case cases[] = {
        {"NO\r\n", "YES\r\n", "frmQuickStart"},
        {"", "YES\r\n", "frmInfo"},
        {"", "NO\r\n", "frmInfo"},
        {"NO\r\n", "NO\r\n", "frmPage1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Fo ") + c.fo + " Fo1 " + c.fo1);
        StartedProgram started(c.fo, c.fo1);
        auto& app = started.program->app();
        app.userClick(app.window("frmOpener").control("cmdStart"));

        // Windows reach the screen a little later on a real display: wait
        // until every one shown is there and the activations have settled.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 20);

        ASSERT_NE(app.activeWindow(), nullptr);
        EXPECT_EQ(app.activeWindow()->name(), c.front);
        EXPECT_EQ(QApplication::activeWindow(), started.view->windowWidget(*app.activeWindow()));
    }
}

// A picture button draws its face with no caption of its own, so without a
// mark of the focus a person at the keyboard cannot tell whether Enter or
// Space will press START or EXIT.
TEST(StartupWindowsLook, APictureButtonShowsWhenItHasTheFocus) {
    StartedProgram started("", "YES\r\n");
    auto& app = started.program->app();
    auto& view = *started.view;
    auto& opener = app.window("frmOpener");
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 20);

    QWidget* start = view.widget(opener.control("cmdStart"));
    QWidget* exit = view.widget(opener.control("cmdExit"));
    ASSERT_TRUE(start && exit);
    app.userFocus(opener.control("cmdStart"), forms::FocusSource::Keyboard);
    QApplication::processEvents();
    ASSERT_TRUE(start->hasFocus());
    const QImage startFocused = start->grab().toImage();
    const QImage exitUnfocused = exit->grab().toImage();

    app.userFocus(opener.control("cmdExit"), forms::FocusSource::Keyboard);
    QApplication::processEvents();
    ASSERT_TRUE(exit->hasFocus());
    EXPECT_TRUE(start->grab().toImage() != startFocused) << "START no longer shows the focus";
    EXPECT_TRUE(exit->grab().toImage() != exitUnfocused) << "EXIT shows the focus";
}
