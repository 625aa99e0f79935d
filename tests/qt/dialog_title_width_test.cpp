// Message and input boxes are wide enough for the window manager to draw
// their whole title, never wider than the screen.
#include "qtview/QtDialogs.h"
#include "qtview/QtHelpViewer.h"
#include "qt_app.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>

#include <gtest/gtest.h>

#include <string>

namespace {

using qttest::answerNextModal;

// Titles the program gives its boxes, the short ones among them: a box sized
// by a short text and short buttons is narrower than most of these.
const char* const kTitles[] = {
    "Search",           "TITLE SEARCH",           "Search For Title",        "Search For Genre",
    "GENRE SEARCH",     "ALPHA TITLE SEARCH",     "ALPHA LASER TITLE SEARCH", "CINEMATOGRAPHER SEARCH",
    "Reelkeep Vantor Edition",
};

// The title's text as a window manager draws it, bold in the title font,
// and a title bar's buttons beside it: close, maximise, minimise and a menu.
int titleBarNeeds(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 4 * 24;
}

struct Shown {
    int messageWidth = 0;
    int inputWidth = 0;
};

Shown showBoth(qtview::QtDialogs& dialogs, const std::string& title) {
    Shown shown;
    answerNextModal<QMessageBox>([&](QMessageBox& box) {
        shown.messageWidth = box.width();
        box.accept();
    });
    dialogs.msgBox("End of file!", platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, title);
    answerNextModal<QInputDialog>([&](QInputDialog& box) {
        shown.inputWidth = box.width();
        box.reject();
    });
    dialogs.inputBox("Genre?", title, "");
    return shown;
}

TEST(DialogTitleWidth, EveryBoxHasRoomForItsWholeTitle) {
    qttest::qtApp();
    qtview::QtDialogs dialogs;
    for (const char* title : kTitles) {
        const Shown shown = showBoth(dialogs, title);
        const int needs = titleBarNeeds(QString::fromLatin1(title));
        EXPECT_GE(shown.messageWidth, needs) << "message box titled " << title;
        EXPECT_GE(shown.inputWidth, needs) << "input box titled " << title;
    }
}

// The help viewer's own message, titled with the program's name.
TEST(DialogTitleWidth, TheHelpViewersMessageHasRoomForItsTitle) {
    qttest::qtApp();
    qtview::QtHelpViewer viewer("Reelkeep Vantor Edition");
    int width = 0;
    answerNextModal<QMessageBox>([&](QMessageBox& box) {
        width = box.width();
        box.accept();
    });
    viewer.showError("No help file has been set up.");
    EXPECT_GE(width, titleBarNeeds("Reelkeep Vantor Edition"));
}

TEST(DialogTitleWidth, NoBoxGrowsWiderThanTheScreenForItsTitle) {
    qttest::qtApp();
    qtview::QtDialogs dialogs;
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    const Shown shown = showBoth(dialogs, std::string(400, 'W'));
    EXPECT_LE(shown.messageWidth, screen);
    EXPECT_LE(shown.inputWidth, screen);
    EXPECT_GT(shown.inputWidth, screen / 2); // it did grow for the title
}

} // namespace
