// The window's help topic follows the buttons the mouse passes over and the
// page under the mouse; F1 opens the focused control's own topic first.
#include "main_window_fixture.h"

#include "platform/help/HelpSystem.h"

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
