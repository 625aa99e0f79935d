// The main window as a person first sees it, drawn by the Qt view on a
// catalogue with one record: both pages written as PNG files into the build
// folder (main_window_page1.png, main_window_page2.png) for a look, and a
// few checks that the picture is the window and not an empty widget, and
// that the button with the focus shows it.
#include "platform/forms/Application.h"
#include "platform/forms/Window.h"
#include "qtview/Grab.h"
#include "shown_main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

std::string record(const std::string& title, const std::string& rest) {
    std::string r = title;
    r.resize(40, ' ');
    r += rest;
    r.resize(647, ' ');
    return r + "\r\n";
}

} // namespace

TEST(MainWindowLook, BothPagesDrawAtTheirDesignedSize) {
    std::string rec = record("Godfather, The", "Francis Ford Coppola");
    rec.replace(70, 13, "Marlon Brando");
    rec.replace(100, 9, "Al Pacino");
    rec.replace(265, 4, "L2DR");
    rec.replace(269, 7, "1751972");
    rec.replace(281, 10, "WCLVColor ");
    rec.replace(291, 19, "Albert S. Ruddy    ");
    rec.replace(596, 5, "R    ");
    qttest::ShownMainWindow shown(rec);
    auto& program = *shown.program;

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

// Page 2 of a new entry carries the automatic-save note in 14-point type over
// three lines; the head label, empty and above it, must not hide the third.
TEST(MainWindowLook, TheAutoSaveNoteShowsItsLastLineUnderTheEmptyHeadLabel) {
    qttest::ShownMainWindow shown;
    auto& program = *shown.program;
    auto& view = *shown.view;
    auto& w = program.mainWindow();
    program.app().userClick(w.control("cmdNew"));
    program.app().userType("Ran");
    program.app().userClick(w.control("optnoteson"));
    QApplication::processEvents();
    ASSERT_EQ(w.control("lblSorting").font().size, 14);
    ASSERT_TRUE(w.control("lblHead").visible());

    QImage shot = qtview::grabWindow(w);
    EXPECT_TRUE(shot.save("main_window_autosave_note.png"));
    // Where lblHead overlaps lblSorting, the note's yellow text must show.
    QWidget* head = view.widget(w.control("lblHead"));
    QWidget* note = view.widget(w.control("lblSorting"));
    const QRect overlap = QRect(head->mapTo(view.windowWidget(w), QPoint()), head->size())
                              .intersected(QRect(note->mapTo(view.windowWidget(w), QPoint()), note->size()));
    ASSERT_FALSE(overlap.isEmpty());
    int yellow = 0;
    for (int y = overlap.top(); y <= overlap.bottom(); ++y)
        for (int x = overlap.left(); x <= overlap.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() < 100) ++yellow;
        }
    EXPECT_GT(yellow, 20);
}

// Page 2, the list grid and the pick lists get their widgets only when they
// first show. Each must then take its designed place in the stack, so that a
// caption label lying over the lower edge of its box stays beneath the box.
TEST(MainWindowLook, ControlsShownLateKeepTheDesignedStacking) {
    qttest::ShownMainWindow shown;
    auto& program = *shown.program;
    auto& view = *shown.view;
    auto& w = program.mainWindow();
    program.app().userClick(w.control("optnoteson"));
    QApplication::processEvents();
    ASSERT_NE(view.widget(w.control("lblProducer")), nullptr);

    // Listed topmost first: among the widgets of one parent, each one listed
    // later must lie lower in the parent's stack (earlier in its children).
    QWidget* surface = view.widget(w.control("txtProducer"))->parentWidget();
    const auto stack = surface->children();
    int above = stack.size();
    std::string aboveName = "(top)";
    for (const auto& c : w.controls()) {
        QWidget* shownWidget = view.widget(*c);
        if (!shownWidget || shownWidget->parentWidget() != surface) continue;
        const int at = stack.indexOf(shownWidget);
        EXPECT_LT(at, above) << c->displayName() << " is drawn over " << aboveName;
        above = at;
        aboveName = c->displayName();
    }
}

// The focus starts on Save and the model moves it, not Qt's own Tab
// handling, so the buttons must show the focus without Qt having seen a
// Tab: else a person at the keyboard cannot tell what Enter or Space presses.
TEST(MainWindowLook, TheButtonWithTheFocusShowsIt) {
    qttest::ShownMainWindow shown;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 20);

    auto& w = shown.w();
    QWidget* save = shown.view->widget(w.control("cmdSave"));
    QWidget* del = shown.view->widget(w.control("cmdDelete"));
    ASSERT_TRUE(save && del);
    ASSERT_TRUE(save->hasFocus());
    const QImage saveFocused = save->grab().toImage();
    const QImage deleteUnfocused = del->grab().toImage();

    shown.app().userFocus(w.control("cmdDelete"), forms::FocusSource::Keyboard);
    QApplication::processEvents();
    ASSERT_TRUE(del->hasFocus());
    EXPECT_TRUE(save->grab().toImage() != saveFocused) << "Save no longer shows the focus";
    EXPECT_TRUE(del->grab().toImage() != deleteUnfocused) << "Delete shows the focus";
}
