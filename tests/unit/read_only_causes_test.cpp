// Every cause that opens a catalogue read-only, against every command that
// would write into its folder: the person is told why at start, each command
// is refused with that reason before anything is typed or asked, a report
// still prints, and the folder (and wherever its record file's link points)
// is byte for byte as it was. A read-only start makes, removes and sweeps
// nothing: not even the program's own trial file, nor what a killed writer
// left. The causes that need a permission refused run as an ordinary user,
// so the whole table does.
#include "as_ordinary_user.h"
#include "catalogue_files.h"
#include "folder_snapshot.h"
#include "main_window_fixture.h"

#include "platform/disk/Seam.h"
#include "platform/disk/Replacement.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/OptionButton.h"

#include <filesystem>
#include <optional>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::MsgResult;

namespace {

std::string film(const std::string& title) { return unittest::recordBytes({title}); }

struct Cause {
    std::string name;
    std::function<void()> make; // lays the cause out, as whoever runs the suite
    std::string told;           // the start's notice begins so
    std::string why;            // the refusals' reason, after "because"
    bool shown;                 // whether record 1 can be shown
    // The folder's files must be another user's than the one who runs the
    // table: only root can lay that out.
    bool othersFiles = false;
};

// A main-window command and the words its refusal ends with; none: it is
// not refused, and does nothing while only browsing.
struct Command {
    bool menu;
    const char* name;
    const char* what;
};
constexpr Command kCommands[] = {
    {false, "cmdNew", "no film can be added"},
    {false, "cmdEdit", "no film can be changed"},
    {false, "cmdDelete", "the film was not deleted"},
    {false, "cmdSave", nullptr},
    {true, "mnuSort", "the records were not sorted"},
    {false, "cmdSort", "the records were not sorted"},
    {true, "mnuAutoSave", "the switch was not changed"},
    {true, "mnuAutoSort", "the switch was not changed"},
    {true, "mnuBGColors", "the colour was not changed"},
    {true, "mnuTxtBoxColor", "the colour was not changed"},
    {true, "mnuTxtColor", "the colour was not changed"},
    {true, "mnuMessColor", "the colour was not changed"},
    {true, "mnudefault", "the default colours were not put back"},
};

// Another copy of the program holding the catalogue, started to its main
// window in a process of its own and holding it until this goes. Started in
// the test's own process, its writable start would mark the folder swept for
// every row's child, and a read-only start's sweep could never show.
class CopyInAProcessOfItsOwn {
public:
    explicit CopyInAProcessOfItsOwn(app::ProgramSetup setup) {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(done_) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(done_[1]);
            platform::ScriptedDialogs answers;
            setup.dialogs = &answers;
            app::Program program(setup);
            program.startMain();
            char byte = program.files().readOnly() ? 'r' : 'w';
            (void)::write(ready[1], &byte, 1);
            (void)::read(done_[0], &byte, 1); // until the parent closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(done_[0]);
        char byte = 0;
        writable_ = ::read(ready[0], &byte, 1) == 1 && byte == 'w';
        ::close(ready[0]);
    }
    ~CopyInAProcessOfItsOwn() {
        ::close(done_[1]);
        if (child_ > 0) ::waitpid(child_, nullptr, 0);
    }
    CopyInAProcessOfItsOwn(const CopyInAProcessOfItsOwn&) = delete;
    CopyInAProcessOfItsOwn& operator=(const CopyInAProcessOfItsOwn&) = delete;
    bool writable() const { return writable_; }

private:
    pid_t child_ = -1;
    int done_[2] = {-1, -1};
    bool writable_ = false;
};

class ReadOnlyCauses : public MainWindowTest {
protected:
    // A catalogue of one film that any user may write, with its index and a
    // switch.
    void layOut() {
        folder_.write("Movkem.Dat", film("Alien"));
        folder_.write("Titlekem.Dat", std::string(40, 'A') + "      1\r\n");
        folder_.write("Titlekem", " 1\r\n");
        folder_.write("AutoSave", "NO\r\n");
        for (const auto& entry : fs::directory_iterator(folder_.path())) ::chmod(entry.path().c_str(), 0666);
        ::chmod(folder_.path().c_str(), 0777);
    }
    // What two killed writers left, one of them of a file never written again.
    void leaveLeftovers() {
        for (const char* name : {"Fo1", "Movkem.Dat"}) {
            const std::string leftover = platform::disk::temporaryName(name, "Kil1ed");
            folder_.write(leftover, "half");
            ::chmod(folder_.path(leftover).c_str(), 0666);
        }
    }

    // The whole run through, as the person: the start, the start-up
    // windows' switches, every command, a report. What was not as it should
    // be, in words.
    std::string runThrough(const Cause& c) {
        std::ostringstream wrong;
        // Only a trial that fails touches nothing: the folder that takes no
        // new file is found by the trial file not being made, so its try at
        // making one (an open that fails) is no write. Any file made is
        // written, so its write is seen.
        std::set<std::string> written;
        using platform::disk::Call;
        std::optional<platform::disk::SeamScope> seam(std::in_place, [&](Call call, const std::string& path) {
            if (call != Call::Open && call != Call::Read && call != Call::TryLock && call != Call::LockTemporary &&
                call != Call::Look)
                written.insert(path);
            return 0;
        });
        platform::ScriptedDialogs answers;
        app::Program program(setupFor(answers));
        auto& a = program.app();
        auto& main = program.mainWindow();
        const std::string because =
            "The catalogue is open read-only, because " + c.why + ".\r\nNothing is written into its folder, so ";
        auto refusedOnce = [&](const std::string& command, const std::string& what) {
            if (answers.shown().size() != 1 || answers.shown()[0].text != because + what + "." ||
                answers.shown()[0].icon != platform::MsgIcon::Exclamation)
                for (const auto& shown : answers.shown()) wrong << command << " showed: " << shown.text << "\n";
            if (answers.shown().empty()) wrong << command << " was not refused\n";
            answers.shown().clear();
        };

        program.start();
        if (answers.shown().size() != 1 || answers.shown()[0].text.rfind(c.told, 0) != 0)
            for (const auto& shown : answers.shown()) wrong << "told at start: " << shown.text << "\n";
        answers.shown().clear();

        a.userClick(a.window("frmOpener").control("cmdStart"));
        // Refused, the option and the check box stay unmarked: nothing was kept.
        // The option's Alt+C does what its click does.
        const std::pair<std::string, std::function<void()>> optionPresses[] = {
            {"the features option", [&] { a.userClick(a.window("frmInfo").control("option1")); }},
            {"Alt+C on the features option", [&] { a.userKey('C', forms::shift::Alt); }},
        };
        for (const auto& [press, run] : optionPresses) {
            run();
            refusedOnce(press, "the features window was not switched off");
            if (a.window("frmInfo").option("option1").value()) wrong << press << ": the option shows marked\n";
        }
        a.userClick(a.window("frmInfo").control("Command1"));
        a.userClick(a.window("frmQuickStart").control("Check1"));
        refusedOnce("the quick-start check box", "the quick-start window was not switched off");
        if (a.window("frmQuickStart").checkBox("Check1").value() != 0) wrong << "the check box shows marked\n";
        a.userClick(a.window("frmQuickStart").control("cmdContinue"));
        if (!main.visible()) wrong << "the main window is not shown\n";
        if (main.titleNote() != " (read-only)") wrong << "title note: \"" << main.titleNote() << "\"\n";
        const std::string title = main.control("txtTitle").text();
        if (c.shown == title.empty()) wrong << "record 1 shows \"" << title << "\"\n";

        // What the switch and the colours look like stays as it was too.
        const std::string switchShown = main.control("txtAutoSave").text();
        const auto colourShown = main.backColor();
        for (const Command& command : kCommands) {
            if (command.menu) a.userMenu(main.menu(command.name));
            else a.userClick(main.control(command.name));
            if (command.what) refusedOnce(command.name, command.what);
            else if (!answers.shown().empty() || main.control("lblSave").visible())
                wrong << command.name << " did more than nothing\n";
        }
        for (const char* name : {"EditMode", "NewRecordMode"})
            if (program.variable(name) != "0") wrong << name << " is " << program.variable(name).value_or("?") << "\n";
        if (program.variable("TitleCount") != "1") wrong << "the index no longer counts\n";
        if (main.control("txtAutoSave").text() != switchShown || main.backColor() != colourShown)
            wrong << "the switch or the colour shown changed\n";

        answers.shown().clear();
        answers.queueMsg(MsgResult::Yes);
        answers.queueMsg(MsgResult::Ok);
        a.userMenu(main.menu("mnuShort"));
        for (const auto& shown : answers.shown())
            if (shown.text.find("read-only") != std::string::npos) wrong << "the report was refused\n";
        if (c.shown && !program.printer().lastJob()) wrong << "the report did not print\n";
        seam.reset();
        for (const std::string& path : written) wrong << "written: " << path << "\n";
        return wrong.str();
    }

    unittest::TempFolder elsewhere_{"reelkeep-elsewhere-"};
};

TEST_F(ReadOnlyCauses, EachIsToldAtStartAndEveryWriteIsRefusedWithIt) {
    const fs::path file = folder_.path() / "Movkem.Dat";
    // The mount point of a drive not mounted.
    const fs::path unmounted = elsewhere_.path() / "Movkem.Dat";
    const std::string folder = folder_.path().string();
    const std::string kept = "It opens read-only: records can be viewed, but nothing can be saved until this is put right.";
    const std::string nothingShown = "No record can be shown or saved until this is put right.";
    std::unique_ptr<CopyInAProcessOfItsOwn> firstCopy;

    const std::vector<Cause> causes = {
        {"another copy holds it",
         [&] {
             firstCopy = std::make_unique<CopyInAProcessOfItsOwn>(setupFor(dialogs));
             ASSERT_TRUE(firstCopy->writable());
             fs::remove(folder_.path() / "Fo1");
         },
         "The catalogue in this folder is open elsewhere, in another copy of the program.\r\nIt opens read-only",
         "another copy of the program has it open", true},
        {"a file made read-only", [&] { ::chmod(file.c_str(), 0444); },
         "The catalogue file can be read but not written.\r\nCannot write \"Movkem.Dat\": Permission denied\r\n" + kept,
         "its file cannot be written (Permission denied)", true},
        {"a pipe",
         [&] {
             fs::remove(file);
             ::mkfifo(file.c_str(), 0666);
         },
         "The catalogue file cannot be opened.\r\nCannot open \"Movkem.Dat\": Not a regular file\r\n" + nothingShown,
         "its file cannot be opened (Not a regular file)", false},
        {"a folder",
         [&] {
             fs::remove(file);
             fs::create_directory(file);
         },
         "The catalogue file cannot be opened.\r\nCannot open \"Movkem.Dat\": Is a directory\r\n" + nothingShown,
         "its file cannot be opened (Is a directory)", false},
        {"a link to a file that is not there (a drive not mounted, its mount point there)",
         [&] {
             ::chmod(elsewhere_.path().c_str(), 0777);
             fs::remove(file);
             fs::create_symlink(unmounted, file);
         },
         "The catalogue file cannot be opened.\r\nCannot open \"Movkem.Dat\": it is a link to \"" + unmounted.string() +
             "\", which is not there\r\n" + nothingShown,
         "its file cannot be opened (it is a link to \"" + unmounted.string() + "\", which is not there)", false},
        {"a cut last record", [&] { folder_.write("Movkem.Dat", film("Alien") + "Heat"); },
         "The catalogue file \"Movkem.Dat\" is not a sound catalogue: its length (653 bytes) is no whole number of "
         "649-byte records, so its last record is cut short.\r\n" + kept,
         "its file is not a sound catalogue", true},
        {"a folder that takes no new file", [&] { ::chmod(folder.c_str(), 0555); },
         "The catalogue's folder takes no new file.\r\nCannot make a file in \"" + folder + "\": Permission denied\r\n" +
             kept,
         "its folder takes no new file (Permission denied)", true},
        {"a shared folder with the sticky bit whose files are another user's",
         [&] { ::chmod(folder.c_str(), 01777); },
         "The catalogue's folder keeps another user's files from being replaced.\r\n\"Titlekem.Dat\" in \"" + folder +
             "\" belongs to another user, and the folder lets only a file's owner replace it.\r\n" + kept,
         "its folder keeps another user's files from being replaced", true, true},
    };

    for (const Cause& c : causes) {
        SCOPED_TRACE(c.name);
        if (c.othersFiles && ::geteuid() != 0) {
            std::cout << "[ SKIPPED  ] " << c.name << ": only root can give the folder's files to another user\n";
            continue;
        }
        firstCopy.reset();
        ::chmod(folder.c_str(), 0777);
        for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove_all(entry.path());
        layOut();
        c.make();
        leaveLeftovers();
        const auto before = unittest::snapshot(folder_.path());
        const auto elsewhereBefore = unittest::snapshot(elsewhere_.path());

        EXPECT_EQ(unittest::asOrdinaryUser([&] { return runThrough(c); }), "");
        EXPECT_EQ(unittest::snapshot(folder_.path()), before);
        EXPECT_EQ(unittest::snapshot(elsewhere_.path()), elsewhereBefore);
    }
}

} // namespace
