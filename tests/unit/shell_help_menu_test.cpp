// The Help menu opens the help file's contents, owned by the main window,
// and changes nothing else.

#include "main_window_fixture.h"
#include "platform/forms/MenuItem.h"
#include "platform/help/HelpSystem.h"

namespace {

// Counts each kind of viewer call and ignores the arguments, so the test can check exactly which
// views the menu asked for.
class CountingViewer : public platform::HelpViewer {
public:
    void showContents(const platform::HelpFile&) override { ++contents; }
    void showTopic(const platform::HelpFile&, int) override { ++topics; }
    void showError(const std::string&) override { ++errors; }
    int contents = 0, topics = 0, errors = 0;
};

class HelpMenuTest : public MainWindowTest {};

TEST_F(HelpMenuTest, HelpOpensTheContentsOnly) {
    CountingViewer viewer;
    auto& program = start();
    program.help().setViewer(&viewer);
    // Read before the menu fires so the later comparison shows the click left the window's help
    // context as it was.
    const int helpId = main().helpContextId();
    app().userMenu(main().menu("mnuHelp"));
    EXPECT_EQ(viewer.contents, 1);
    EXPECT_EQ(viewer.topics + viewer.errors, 0);
    EXPECT_EQ(main().helpContextId(), helpId);
    EXPECT_TRUE(dialogs.shown().empty());
    // Unhooks the stack-allocated viewer before it goes out of scope.
    program.help().setViewer(nullptr);
}

} // namespace
