// A record file this user cannot write, or cannot open at all: the catalogue
// opens read-only at start and the person is told why; what can be read
// shows, and nothing is written into the folder, not the record file, not
// the index a Sort would empty (beside the owner's copy, that lost the
// owner's title index) and not a switch. Edit and New are refused before
// anything is typed.
#include "folder_snapshot.h"
#include "main_window_fixture.h"

#include "platform/forms/TextBox.h"
#include "platform/text/VbText.h"
#include "records/CatalogRecord.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A program being run cannot be opened for writing, not even by root, so a
// copy of one, kept running, stands for a file the user may not write.
class RunningCopy {
public:
    explicit RunningCopy(const fs::path& at) {
        fs::copy_file("/bin/sleep", at);
        fs::permissions(at, fs::perms::owner_all);
        std::string path = at.string();
        char arg[] = "30";
        char* argv[] = {path.data(), arg, nullptr};
        if (posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv, environ) != 0) pid_ = -1;
    }
    ~RunningCopy() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    bool running() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

std::string film(const std::string& title) {
    records::CatalogRecord r;
    r.setField("Title", title);
    return r.bytes();
}

} // namespace

using ReadOnlyRecordFile = MainWindowTest;

TEST_F(ReadOnlyRecordFile, OpensReadOnlyAtStartAndWritesNothingIntoTheFolder) {
    const fs::path file = folder_.path() / "Movkem.Dat";
    struct Case {
        const char* name;
        // Makes the record file; false when the cause cannot be made here.
        std::function<bool()> make;
        const char* told; // the start's notice begins so
        const char* why;  // the refusals' reason
        bool shown;       // whether record 1 can be shown
    };
    std::unique_ptr<RunningCopy> busy;
    const Case cases[] = {
        {"a program being run",
         [&] {
             busy = std::make_unique<RunningCopy>(file);
             return busy->running();
         },
         "The catalogue file can be read but not written.\r\nCannot write \"Movkem.Dat\": Text file busy\r\n"
         "It opens read-only",
         "its file cannot be written (Text file busy)", true},
        {"a file made read-only",
         [&] {
             writeFile("Movkem.Dat", film("Alien"));
             fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return ::access(file.c_str(), W_OK) != 0; // root writes it all the same
         },
         "The catalogue file can be read but not written.\r\nCannot write \"Movkem.Dat\": Permission denied\r\n"
         "It opens read-only",
         "its file cannot be written (Permission denied)", true},
        {"a pipe", [&] { return ::mkfifo(file.c_str(), 0666) == 0; },
         "The catalogue file cannot be opened.\r\nCannot open \"Movkem.Dat\": Not a regular file\r\n"
         "No record can be shown or saved until this is put right.",
         "its file cannot be opened (Not a regular file)", false},
        {"a folder", [&] { return fs::create_directory(file); },
         "The catalogue file cannot be opened.\r\nCannot open \"Movkem.Dat\": Is a directory\r\n"
         "No record can be shown or saved until this is put right.",
         "its file cannot be opened (Is a directory)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        program_.reset();
        busy.reset();
        fs::remove_all(file);
        writeFile("Titlekem.Dat", std::string(40, 'A') + "0000001\r\n");
        writeFile("Titlekem", " 1\r\n");
        writeFile("AutoSave", "NO\r\n");
        if (!c.make()) {
            std::cout << "[ SKIPPED  ] " << c.name << ": cannot be made here\n";
            continue;
        }
        const auto before = unittest::snapshot(folder_.path());

        dialogs.shown().clear();
        dialogs.queueMsg(platform::MsgResult::Ok);
        start();
        ASSERT_EQ(dialogs.shown().size(), 1u) << "told once";
        EXPECT_EQ(dialogs.shown()[0].text.rfind(c.told, 0), 0u) << dialogs.shown()[0].text;
        EXPECT_EQ(main().titleNote(), " (read-only)");
        const std::string title = main().control("txtTitle").text();
        if (c.shown) EXPECT_FALSE(title.empty());
        else EXPECT_EQ(title, "") << "no record shows";

        struct Command {
            bool menu;
            const char* name;
            const char* what;
        };
        for (const Command& command : {Command{true, "mnuSort", "the records were not sorted"},
                                       Command{false, "cmdSort", "the records were not sorted"},
                                       Command{true, "mnuAutoSave", "the switch was not changed"},
                                       Command{false, "cmdEdit", "no film can be changed"},
                                       Command{false, "cmdNew", "no film can be added"}}) {
            dialogs.queueMsg(platform::MsgResult::Ok);
            if (command.menu) app().userMenu(main().menu(command.name));
            else app().userClick(main().control(command.name));
            EXPECT_EQ(dialogs.shown().back().text, std::string("The catalogue is open read-only, because ") + c.why +
                                                        ".\r\nNothing is written into its folder, so " + command.what +
                                                        ".");
        }
        EXPECT_EQ(var("EditMode"), "0");
        EXPECT_EQ(var("NewRecordMode"), "0");
        EXPECT_EQ(var("TitleCount"), "1") << "the old index still counts";
        EXPECT_EQ(unittest::snapshot(folder_.path()), before);
    }
}
