// The three start-up windows and the copy window as the Qt view draws
// them, written as PNG files into the build folder for a look
// (startup_opener.png, startup_features.png, startup_quickstart.png,
// copy_window.png); checks that each picture is drawn, not left blank,
// and that the copy window's lists show the catalogue's files and drives.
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
#include <QImage>
#include <QListWidget>

#include <gtest/gtest.h>

#include <set>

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

} // namespace

TEST(StartupWindowsLook, EachWindowDrawsItsPictures) {
    qttest::qtApp();
    unittest::TempFolder folder("reelkeep-look-");
    folder.write("Movkem.Dat", "");
    folder.write("Fo1", "YES\r\n");
    platform::ScriptedDialogs dialogs;
    app::Program program({.folder = folder.path().string(), .programFolder = ".", .dialogs = &dialogs});
    qtview::QtView view(program.app());
    view.setExitOnEnd(false);
    program.start();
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
