// The window's help topic follows the buttons the mouse passes over and the
// page under the mouse; F1 opens the focused control's own topic first.
#include "main_window_fixture.h"

#include "platform/help/HelpFile.h"
#include "platform/help/HelpSystem.h"
#include "records/CatalogRecord.h"

#include <algorithm>
#include <string>

using HelpTopics = MainWindowTest;

TEST_F(HelpTopics, MouseOverButtonsAndTitleBoxSetsTheirTopics) {
    start();
    const std::pair<const char*, int> rows[] = {
        {"cmdSort", 170}, {"cmdSave", 220}, {"cmdNew", 230},   {"cmdNext", 240},  {"cmdPrevious", 260},
        {"cmdEdit", 270}, {"cmdReset", 280}, {"cmdDelete", 300}, {"cmdMatch", 380}, {"txtTitle", 260},
    };
    for (auto [name, topic] : rows) {
        app().userMouseMove(main().control(name));
        EXPECT_EQ(main().helpContextId(), topic) << name;
    }
}

TEST_F(HelpTopics, WindowSurfaceSetsThePageTopicAndHidesTheSavedNotice) {
    start();
    main().control("lblSave").setVisible(true);
    app().userMouseMoveWindow(main());
    EXPECT_EQ(main().helpContextId(), 150);
    EXPECT_FALSE(main().control("lblSave").visible());
    app().userClick(main().control("optnoteson"));
    app().userMouseMoveWindow(main());
    EXPECT_EQ(main().helpContextId(), 180);
}

TEST_F(HelpTopics, F1OpensTheFocusedControlsTopicElseTheWindows) {
    auto& p = start();
    app().userFocus(main().control("cmdSave"), forms::FocusSource::Keyboard);
    app().userKey(forms::key::F1);
    EXPECT_EQ(p.help().lastRequest().topic, 220);
    // The page options carry no topic of their own: the window's answers.
    main().setHelpContextId(999);
    app().userFocus(main().control("optNotesoff"), forms::FocusSource::Keyboard);
    app().userKey(forms::key::F1);
    EXPECT_EQ(p.help().lastRequest().topic, 999);
}

// F1 in a pick list opens the topic of the field it serves, whether a stored
// film is edited or a new one entered. While editing, a list opened on the
// film's own value runs no procedure that sets the field's topic, so F1 fell
// through to the window's: the Edit button's, set as the pointer left it.
TEST_F(HelpTopics, F1InAPickListOpensItsFieldsTopicInEditAndInNew) {
    records::CatalogRecord film;
    for (auto [field, value] : {std::pair{"Title", "Paris"}, {"Format", "L"}, {"Genre", "WE"}, {"Letter", "T"},
                                {"CLV1", "CAV"}, {"Color1", "B & W"}, {"Rating", "PG-13"}})
        film.setField(field, value);
    struct Row {
        const char *page, *box, *list; // page: the option that shows the box's page, if needed
        int topic;
    };
    const Row rows[] = {
        {nullptr, "txtFormat", "List3", 490}, {nullptr, "txtGenre", "List1", 150},
        {nullptr, "txtLetter", "List4", 500}, {nullptr, "txtCLV1", "List5", 17},
        {nullptr, "txtColor1", "List6", 18},  {"optnoteson", "txtRating", "List2", 37},
    };
    for (const char* command : {"cmdEdit", "cmdNew"})
        for (const Row& row : rows) {
            writeFile("Movkem.Dat", film.bytes());
            auto& program = start();
            app().userClick(main().control(command));
            app().userMouseMove(main().control(command)); // the pointer leaves the button
            if (std::string(command) == "cmdNew") { // a laser disc, so that CAV/CLV applies
                app().userClick(main().control("txtFormat"));
                app().userKey(forms::key::Down);
                app().userKey(forms::key::Enter);
            }
            if (row.page) app().userClick(main().control(row.page));
            app().userClick(main().control(row.box));
            ASSERT_EQ(app().focusedControl(), &main().control(row.list)) << command << " " << row.box;
            app().userKey(forms::key::F1);
            EXPECT_EQ(program.help().lastRequest().topic, row.topic) << command << " " << row.list;
        }
}

// The main window's topic says what Alt+G does. Both page captions carry the
// key and PAGE 2 comes first, so while browsing every press chooses PAGE 2
// (the focus goes on to Save); only while a film is edited does the focus
// stay on PAGE 2, so that the next press chooses PAGE 1. The topic said the
// key switched between the pages.
TEST_F(HelpTopics, MainWindowTopicSaysWhatAltGDoes) {
    writeFile("Movkem.Dat", records::CatalogRecord{}.bytes());
    start();
    for (const char* expected : {"1", "1"}) {
        app().userAccessKey('G');
        EXPECT_EQ(var("NotesPageShown"), expected) << "browsing";
    }
    app().userClick(main().control("cmdEdit"));
    for (const char* expected : {"1", "0"}) {
        app().userAccessKey('G');
        EXPECT_EQ(var("NotesPageShown"), expected) << "editing";
    }

    auto loaded = platform::loadHelpFile(std::string(REELKEEP_SOURCE_DIR) + "/data/Reelkeep4.HLP");
    ASSERT_TRUE(loaded.file) << loaded.error;
    std::string text = loaded.file->find(10)->text;
    std::replace(text.begin(), text.end(), '\n', ' ');
    EXPECT_NE(text.find("Alt+G chooses PAGE 2"), std::string::npos) << text;
    EXPECT_NE(text.find("a second Alt+G go back to PAGE 1"), std::string::npos) << text;
}
