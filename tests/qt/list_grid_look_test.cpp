// The 20-row list as the Qt view draws it, written as PNG files into the
// build folder for a look: a full page (list_full_page.png), the last page
// as "End of file!" shows over it (list_last_page.png), the window after
// Reset (list_after_reset.png) and an alphabetical view (alpha_view.png).
#include "app/Program.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/forms/Application.h"
#include "platform/forms/Window.h"
#include "qtview/Grab.h"
#include "qtview/QtView.h"
#include "../unit/catalogue_files.h"
#include "../unit/temp_folder.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include "qt_app.h"

namespace {

using qttest::qtApp;

// Answers OK to every message and keeps a picture of the main window as it
// stood behind the box.
class GrabbingDialogs : public platform::ScriptedDialogs {
public:
    forms::Window* window = nullptr;
    QImage behindLastMessage;
    platform::MsgResult msgBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                               const std::string& title) override {
        QApplication::processEvents();
        if (window) behindLastMessage = qtview::grabWindow(*window);
        queueMsg(platform::MsgResult::Ok);
        return ScriptedDialogs::msgBox(text, buttons, icon, title);
    }
};

const char* const kTitles[] = {"Alien", "Amadeus", "Apocalypse Now", "Barry Lyndon", "Blade Runner", "Brazil",
                               "Casablanca", "Chinatown", "Dune", "Eraserhead", "Fargo", "Gandhi", "Heat",
                               "Jaws", "Kagemusha", "Léon", "Manhattan", "Nashville", "Network", "Paris, Texas",
                               "Psycho", "Ran", "Rashomon", "Solaris", "Stalker", "Taxi Driver", "Vertigo"};
const char* const kGenres[] = {"SF", "DR", "AA", "DR", "SF", "CO", "CL", "MY", "SF", "HO", "CO", "DR", "MY",
                               "HO", "DR", "AA", "CO", "DR", "DR", "DR", "HO", "DR", "MY", "SF", "SF", "DR", "MS"};

} // namespace

TEST(ListGridLook, AListStandsOverTheRecordPageAndGoesWithReset) {
    qtApp();
    unittest::TempFolder folder("reelkeep-grid-look-");
    std::string records, index;
    for (std::size_t i = 0; i < std::size(kTitles); ++i) {
        const std::string year = std::to_string(1942 + static_cast<int>(i) * 2);
        // The index is Windows-1252 bytes, as the sort run writes it.
        std::string title = kTitles[i];
        if (title == "Léon") title = "L\xE9on";
        records += unittest::recordBytes({title, kGenres[i], i % 3 == 0 ? "L" : "D", year});
        index += unittest::indexLine(title, static_cast<std::int64_t>(i) + 1);
    }
    folder.write("Movkem.Dat", records);
    folder.write("Titlekem.Dat", index);
    folder.write("Titlekem", " " + std::to_string(std::size(kTitles)) + "\r\n");
    folder.write("Fo1", "NO\r\n");

    GrabbingDialogs dialogs;
    app::Program program({.folder = folder.path().string(), .programFolder = ".", .dialogs = &dialogs});
    qtview::QtView view(program.app());
    view.setExitOnEnd(false);
    program.startMain();
    auto& w = program.mainWindow();
    dialogs.window = &w;
    QApplication::processEvents();
    const QImage recordPage = qtview::grabWindow(w);

    program.app().userMenu(w.menu("mnuAllTitles"));
    QApplication::processEvents();
    const QImage fullPage = qtview::grabWindow(w);
    ASSERT_FALSE(fullPage.isNull());
    EXPECT_TRUE(fullPage.save("list_full_page.png"));
    EXPECT_NE(fullPage, recordPage);

    program.app().userClick(w.control("cmdNext20"));
    QApplication::processEvents();
    ASSERT_EQ(dialogs.shown().back().text, "End of file!");
    EXPECT_TRUE(dialogs.behindLastMessage.save("list_last_page.png"));
    EXPECT_NE(dialogs.behindLastMessage, fullPage);

    // Between the two columns of star boxes the record page shows the window's
    // background; the grid's year column covers that place while a list is up.
    const QImage afterReset = qtview::grabWindow(w);
    EXPECT_TRUE(afterReset.save("list_after_reset.png"));
    const QPoint betweenStarBoxes(290, 200);
    EXPECT_NE(fullPage.pixelColor(betweenStarBoxes), recordPage.pixelColor(betweenStarBoxes));
    EXPECT_EQ(afterReset.pixelColor(betweenStarBoxes), recordPage.pixelColor(betweenStarBoxes));

    program.app().userMenu(w.menu("mnuByTitle"));
    program.app().userClick(w.control("cmdNext"));
    QApplication::processEvents();
    EXPECT_TRUE(qtview::grabWindow(w).save("alpha_view.png"));
}
