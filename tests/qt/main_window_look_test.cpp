// The main window as a person first sees it, drawn by the Qt view on a
// catalogue with one record: both pages written as PNG files into the build
// folder (main_window_page1.png, main_window_page2.png) for a look, and a
// few checks that the picture is the window and not an empty widget.
#include "app/Program.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Application.h"
#include "platform/forms/Window.h"
#include "qtview/Grab.h"
#include "qtview/QtView.h"
#include "../unit/temp_folder.h"
#include "qt_app.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>


namespace {

using qttest::ensureQtApp;

std::string record(const std::string& title, const std::string& rest) {
    std::string r = title;
    r.resize(40, ' ');
    r += rest;
    r.resize(647, ' ');
    return r + "\r\n";
}

} // namespace

TEST(MainWindowLook, BothPagesDrawAtTheirDesignedSize) {
    qttest::ensureQtApp();
    unittest::TempFolder folder("reelkeep-look-");
    {
        std::string rec = record("Godfather, The", "Francis Ford Coppola");
        rec.replace(70, 13, "Marlon Brando");
        rec.replace(100, 9, "Al Pacino");
        rec.replace(265, 4, "L2DR");
        rec.replace(269, 7, "1751972");
        rec.replace(281, 10, "WCLVColor ");
        rec.replace(291, 19, "Albert S. Ruddy    ");
        rec.replace(596, 5, "R    ");
        folder.write("Movkem.Dat", rec);
        folder.write("Fo1", "NO\r\n");
    }
    platform::ScriptedDialogs dialogs;
    app::Program program({.folder = folder.path().string(), .programFolder = ".", .dialogs = &dialogs});
    qtview::QtView view(program.app());
    view.setExitOnEnd(false);
    program.startMain();
    QApplication::processEvents();

    auto& w = program.mainWindow();
    QImage page1 = qtview::grabWindow(w);
    ASSERT_FALSE(page1.isNull());
    // 8655 x 7200 twips of client area is 577 x 480 pixels at 96 dpi, plus the menu bar.
    EXPECT_GE(page1.width(), 570);
    EXPECT_GE(page1.height(), 480);
    EXPECT_TRUE(page1.save("main_window_page1.png"));
    program.app().userClick(w.control("optnoteson"));
    QApplication::processEvents();
    QImage page2 = qtview::grabWindow(w);
    EXPECT_TRUE(page2.save("main_window_page2.png"));
    EXPECT_NE(page1, page2);

    // A new entry with the format list up, over the box and labels it covers.
    program.app().userClick(w.control("cmdNew"));
    program.app().userType("Ran");
    for (int i = 0; i < 9; ++i) program.app().userKey(forms::key::Tab);
    QApplication::processEvents();
    EXPECT_TRUE(w.control("List3").visible());
    EXPECT_TRUE(qtview::grabWindow(w).save("main_window_entry.png"));
}
