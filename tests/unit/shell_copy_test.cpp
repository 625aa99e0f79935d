// The floppy copy when the disk goes in while the failure message is up:
// OK checks again and the copy question follows. Which folders the drives
// A: and B: stand for, and the long date and time forms the replace
// question uses.

#include "app/Program.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/files/Drives.h"
#include "platform/forms/Application.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/Window.h"
#include "platform/clock/DateFormat.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Puts the disk into drive A: while the no-disk message is shown.
class DiskInsertingDialogs : public platform::ScriptedDialogs {
public:
    std::function<void()> onNoDisk;
    platform::MsgResult msgBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                               const std::string& title) override {
        if (text.starts_with("There is no disk") && onNoDisk) onNoDisk();
        return ScriptedDialogs::msgBox(text, buttons, icon, title);
    }
};

TEST(FloppyCopy, OkAfterTheDiskGoesInChecksAgainAndAsksToCopy) {
    unittest::TempFolder folder{"reelkeep-copy-"};
    folder.write("Movkem.Dat", std::string(647, ' ') + "\r\n");
    std::filesystem::create_directory(folder.path() / "floppy");
    DiskInsertingDialogs dialogs;
    app::Program program({.folder = folder.path().string(),
                          .programFolder = std::string(REELKEEP_SOURCE_DIR) + "/data",
                          .dialogs = &dialogs});
    program.drives().insert('A', std::nullopt);
    dialogs.onNoDisk = [&] { program.drives().insert('A', folder.path("floppy")); };
    program.startMain();

    auto& app = program.app();
    app.userMenu(program.mainWindow().menu("mnuCopy"));
    auto& copy = app.window("frmCopy");
    EXPECT_FALSE(app.takesInput(program.mainWindow())) << "the copy window is modal over the main window";
    EXPECT_FALSE(program.files().isOpen(1));
    app.userPickItem(copy.listBox("File1"), 0);
    dialogs.queueMsg(platform::MsgResult::Ok);
    dialogs.queueMsg(platform::MsgResult::Yes);
    app.userPickItem(static_cast<forms::ListBox&>(copy.control("Drive1")), 0);

    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].buttons, platform::MsgButtons::OkCancel);
    EXPECT_EQ(dialogs.shown()[1].text, "Do you want to copy Movkem.Dat to Drive A: hit Yes, or No ");
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "floppy" / "Movkem.Dat"), 649u);
    EXPECT_FALSE(copy.loaded());
    EXPECT_TRUE(program.files().isOpen(1));
    EXPECT_TRUE(app.takesInput(program.mainWindow()));
}

TEST(Drives, EnvironmentNamesTheFloppyFoldersAndTestsPutDisksIn) {
    unittest::TempFolder folder{"reelkeep-drives-"};
    ::setenv("REELKEEP_DRIVE_A", folder.path().c_str(), 1);
    ::setenv("REELKEEP_DRIVE_B", folder.path("missing").c_str(), 1);
    platform::Drives drives;
    EXPECT_EQ(drives.root('A'), folder.path().string());
    EXPECT_EQ(drives.root('a'), folder.path().string());
    EXPECT_EQ(drives.root('B'), std::nullopt) << "a folder that is not there is a drive with no disk";
    EXPECT_EQ(drives.root('C'), std::nullopt) << "only A: and B: are floppy drives";
    drives.insert('A', std::nullopt);
    EXPECT_EQ(drives.root('A'), std::nullopt);
    drives.insert('B', folder.path().string());
    EXPECT_EQ(drives.root('B'), folder.path().string());
    ::unsetenv("REELKEEP_DRIVE_A");
    ::unsetenv("REELKEEP_DRIVE_B");
}

TEST(DateFormat, LongDateAndTimeAmPm) {
    struct Case {
        const char* when;
        const char* date;
        const char* time;
    };
    const Case cases[] = {
        {"12-12-2026 15:30:05", "Saturday, December 12, 2026", "3:30 PM"},
        {"01-02-1999 00:05:00", "Saturday, January 2, 1999", "12:05 AM"},
        {"07-04-2001 12:00:59", "Wednesday, July 4, 2001", "12:00 PM"},
    };
    for (const auto& c : cases) {
        auto t = platform::ParseDateTime(c.when);
        ASSERT_TRUE(t) << c.when;
        EXPECT_EQ(platform::LongDate(*t), c.date);
        EXPECT_EQ(platform::TimeAmPm(*t), c.time);
        // A file's time as the program reads it back.
        EXPECT_EQ(platform::LongDate(platform::LocalDateTime(platform::TimeOf(*t))), c.date);
    }
}

} // namespace
