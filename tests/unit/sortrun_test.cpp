/*
 * Tests the sort run that rebuilds four index files and their count files from the record file
 * Movkem.Dat, and the automatic save and sort that fires when focus leaves the ratings box. Each
 * fixture test writes a record file into a fresh temporary folder and builds the file table,
 * application and main form over it in start(). It then drives menus, buttons, keys or handlers
 * and checks the files, labels and state left behind. Index lines are 49 bytes each and records
 * are 649 bytes, so sizes are checked as multiples of these. Failures are injected through faults_
 * or by putting a directory where a file should be, and notices are answered through dialogs_.
 */
#include "browse/AutoSaveSort.h"
#include "browse/SortRun.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/help/HelpSystem.h"
#include "records/CatalogRecord.h"
#include "app/MainForm.h"
#include "temp_folder.h"
#include "file_faults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using records::CatalogRecord;

namespace {

// Builds the raw bytes of one record with only Title and Format set, so each test can lay out a
// catalogue slot by slot.
std::string record(const std::string& title, const std::string& format) {
    CatalogRecord r;
    r.setField("Title", title);
    r.setField("Format", format);
    return r.bytes();
}
// The bytes of a record with no fields set; the tests use it as a free slot, and no index ever
// lists it.
const std::string kFree = CatalogRecord().bytes();

// Builds one expected index line: the title padded or cut to 40 characters, the record number
// zero-padded to 7 digits, then CRLF, 49 bytes in all. For example, line("abc", 4) gives "abc", 37
// spaces, "0000004" and "\r\n".
std::string line(const std::string& title, int number) {
    std::string digits = std::to_string(number);
    std::string out = title;
    out.resize(40, ' ');
    return out + std::string(7 - digits.size(), '0') + digits + "\r\n";
}

// A main window over its own folder, loaded as at start-up, with scripted
// dialogs; the sort commands and the automatic save and sort are wired in.
class SortRunTest : public ::testing::Test {
public:
    // Decides which disk calls on which file names fail; TearDown clears it so a fault set in one
    // case cannot reach the next.
    unittest::FileFaults faults_;
    // Some tests run SetUp and TearDown once per case, each on a fresh folder.
    void SetUp() override { folder_.emplace("reelkeep-sortrun-"); }
    void TearDown() override {
        // Releases in the reverse of start()'s building order: the form was built on the
        // application and the file table, and both go before the folder they hold files in.
        form_.reset();
        app_.reset();
        files_.reset();
        folder_.reset();
        faults_.clear();
    }

    // Thin wrappers over the temporary folder; every name is relative to it.
    std::string path(const std::string& name) const { return folder_->path(name); }
    void write(const std::string& name, const std::string& bytes) const { folder_->write(name, bytes); }
    std::string read(const std::string& name) const { return folder_->read(name); }
    bool exists(const std::string& name) const { return folder_->exists(name); }

    // Joins the slots into Movkem.Dat before anything opens it, then builds the file table,
    // application and form over the folder. It wires the sort commands and the automatic save and
    // sort, and shows the window as at start-up.
    app::MainForm& start(const std::vector<std::string>& slots) {
        std::string file;
        for (const auto& s : slots) file += s;
        write("Movkem.Dat", file);
        files_ = std::make_unique<platform::FileTable>(folder_->path().string());
        app_ = std::make_unique<forms::Application>("Reelkeep Vantor Edition");
        app_->setDialogs(&dialogs_);
        form_ = std::make_unique<app::MainForm>(*app_, *files_, help_, folder_->path().string());
        browse::wireSortCommands(*form_);
        browse::installAutoSaveAndSort(*form_);
        form_->w.show();
        // Zeroes the beep count after the window loads, so every beep count checked later comes
        // only from the test's own actions.
        dialogs_.resetBeeps();
        return *form_;
    }
    app::MainForm& f() { return *form_; }
    std::string caption(const char* name) { return f().ctl(name).caption(); }
    void click(const char* name) { app_->userClick(f().ctl(name)); }
    void menu(const char* name) { app_->userMenu(f().w.menu(name)); }
    void leaveRatings() {
        // Calls the lost-focus handler directly inside app_->raise, without moving the focus, so
        // the focus checks afterwards see where the handler itself left it.
        app_->raise([&] { f().browse.txtRatings_LostFocus(); });
    }
    // The one message box shown, checked as a notice.
    std::string onlyNotice() {
        // Fails the test unless exactly one message box was shown; the empty case returns early so
        // front() is never called on an empty list.
        EXPECT_EQ(dialogs_.shown().size(), 1u);
        if (dialogs_.shown().empty()) return {};
        const auto& d = dialogs_.shown().front();
        EXPECT_EQ(d.icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(d.buttons, platform::MsgButtons::Ok);
        return d.text;
    }

    // First, so that it goes last: the form and the file table hold files
    // open in it.
    std::optional<unittest::TempFolder> folder_;
    platform::ScriptedDialogs dialogs_;
    platform::HelpSystem help_;
    std::unique_ptr<platform::FileTable> files_;
    std::unique_ptr<forms::Application> app_;
    std::unique_ptr<app::MainForm> form_;
};

// The trailing numbers are the 1-based record numbers that appear in index lines. Slot 2 is free
// and slot 6 has no format, so it is listed only in the title index.
const std::vector<std::string> kCatalogue = {
    record("Zorro", "V"),           // 1
    kFree,                          // 2
    record("(Foo", "D"),            // 3
    record("abc", "L"),             // 4
    record("ABC", "D"),             // 5
    record("Alien", ""),            // 6
    record("'Round Midnight", "V"), // 7
};

// Compares each pass's statement text byte for byte, including the trailing space after
// Record(649) on the three format passes and its absence on the first.
TEST(SortStatementTextTest, EachPassHandsTheEngineItsExactText) {
    const std::string head = "S(1,40,C,A) ALTSEQ(UPPER.ALT) OUTREC(1,40,Arrn,CRLF ) ";
    const std::string expected[] = {
        head + "Include(1,40,C,GT,\"000000\") Record(649)",
        head + "Include(266,1,C,EQ,\"D\") Record(649) ",
        head + "Include(266,1,C,EQ,\"L\") Record(649) ",
        head + "Include(266,1,C,EQ,\"V\") Record(649) ",
    };
    for (std::size_t p = 0; p < browse::kSortPasses.size(); ++p)
        EXPECT_EQ(browse::SortStatementText(browse::kSortPasses[p]), expected[p]);
}

TEST_F(SortRunTest, RunRebuildsEveryIndexAndCountFile) {
    start(kCatalogue);
    // Calls the run directly, without the menu, so the status labels keep what the last pass
    // wrote.
    app_->raise([&] { browse::SortIndexFiles(f()); });

    // "abc" and "ABC" come out in record order, 4 then 5. "(Foo" and "'Round Midnight" are missing
    // from the title index though each appears in its format index, and free slot 2 appears
    // nowhere.
    EXPECT_EQ(read("Titlekem.Dat"), line("abc", 4) + line("ABC", 5) + line("Alien", 6) + line("Zorro", 1));
    EXPECT_EQ(read("DVDkem.Dat"), line("(Foo", 3) + line("ABC", 5));
    EXPECT_EQ(read("Laserkem.Dat"), line("abc", 4));
    EXPECT_EQ(read("VHSkem.Dat"), line("'Round Midnight", 7) + line("Zorro", 1));
    // Each count file holds the number right-aligned behind a space and ended by CRLF, as the
    // labels show it.
    EXPECT_EQ(read("Titlekem"), " 4\r\n");
    EXPECT_EQ(read("DVDkem"), " 2\r\n");
    EXPECT_EQ(read("Laserkem"), " 1\r\n");
    EXPECT_EQ(read("VHSkem"), " 2\r\n");
    EXPECT_EQ(f().s.TitleCount, "4");
    EXPECT_EQ(f().s.DVDCount, "2");
    EXPECT_EQ(f().s.LaserCount, "1");
    EXPECT_EQ(f().s.VHSCount, "2");
    EXPECT_EQ(caption("lblsorted"), "No. Titles  4  -    No. DVDS  2  -    No.Laser discs  1  -    No.VHS  2");
    EXPECT_TRUE(f().ctl("lblsorted").visible());
    // Status labels show the last pass, VHS, with its 2 records and return code 0.
    EXPECT_EQ(caption("lblSorting"), "\n\rSorting VHS");
    EXPECT_EQ(caption("lblNumrec"), " 2");
    EXPECT_EQ(caption("lblRetcode"), " 0");
    // Every index the run opened is closed again, and no view is left up.
    EXPECT_EQ(f().s.ViewMode, "");
    EXPECT_EQ(f().s.IndexPos, 0);
    EXPECT_FALSE(f().files.isOpen(2));
    // One beep for each of the four passes.
    EXPECT_EQ(dialogs_.beeps(), 4);
    EXPECT_TRUE(dialogs_.shown().empty());
    // Ties each index file to its count: 49 bytes for each line the count file claims.
    for (const auto& pass : browse::kSortPasses) {
        const auto lines = std::stoi(read(std::string(pass.countFile)));
        EXPECT_EQ(fs::file_size(folder_->path() / pass.indexFile), 49u * static_cast<unsigned>(lines))
            << pass.indexFile;
    }
}

// With no record in use every pass still creates its index file, leaves it empty and counts 0.
TEST_F(SortRunTest, AllSlotsFreeGiveEmptyIndexesCountedZero) {
    start({kFree, kFree});
    menu("mnuSort");
    for (const auto& pass : browse::kSortPasses) {
        EXPECT_EQ(read(std::string(pass.indexFile)), "") << pass.indexFile;
        EXPECT_TRUE(exists(std::string(pass.indexFile)));
        EXPECT_EQ(read(std::string(pass.countFile)), " 0\r\n") << pass.countFile;
    }
    EXPECT_EQ(caption("lblsorted"), "No. Titles  0  -    No. DVDS  0  -    No.Laser discs  0  -    No.VHS  0");
}

TEST_F(SortRunTest, SortMenuEmptiesTheStatusAndRepeatsByteForByte) {
    start(kCatalogue);
    // CurrentRecord must survive the run, while IndexPos must drop back to 0 when the run closes
    // the index view.
    f().s.CurrentRecord = 4;
    f().s.IndexPos = 3;
    menu("mnuSort");
    EXPECT_EQ(caption("lblSorting"), "");
    EXPECT_EQ(caption("lblNumrec"), "");
    EXPECT_EQ(caption("lblRetcode"), "");
    EXPECT_TRUE(f().ctl("lblSorting").visible());
    EXPECT_EQ(caption("lblsorted"), "No. Titles  4  -    No. DVDS  2  -    No.Laser discs  1  -    No.VHS  2");
    EXPECT_EQ(f().s.CurrentRecord, 4);
    EXPECT_EQ(f().s.IndexPos, 0); // the view up before the run ends with it

    std::vector<std::string> first;
    // Keeps the first run's bytes so the second run can be checked to produce exactly the same
    // files; 8 beeps are four for each run.
    for (const auto& pass : browse::kSortPasses) first.push_back(read(std::string(pass.indexFile)));
    menu("mnuSort");
    for (std::size_t p = 0; p < first.size(); ++p)
        EXPECT_EQ(read(std::string(browse::kSortPasses[p].indexFile)), first[p]);
    EXPECT_EQ(dialogs_.beeps(), 8);
}

TEST_F(SortRunTest, SortButtonSortsWithAutoSortOffAndShowsReset) {
    // AutoSort holding NO switches off only the automatic sort; the Sort button still runs every
    // pass.
    write("AutoSort", "NO\r\n");
    start(kCatalogue);
    f().ctl("cmdReset").setVisible(false);
    click("cmdSort");
    EXPECT_EQ(read("Titlekem"), " 4\r\n");
    EXPECT_EQ(caption("lblSorting"), "");
    EXPECT_EQ(caption("lblNumrec"), "");
    EXPECT_TRUE(f().ctl("cmdReset").visible());
    EXPECT_EQ(dialogs_.beeps(), 4);
    // Reset ends it: back to plain record order, no index open.
    EXPECT_EQ(f().s.ViewMode, "");
    EXPECT_FALSE(f().files.isOpen(2));
}

// A run that fails tells the person and stops there: the passes before it
// stand, the ones after it keep the earlier sort's files, and an index the
// engine could not build is empty and counted 0, never counted as sorted.
TEST_F(SortRunTest, FailingPassStopsTheRunWithANotice) {
    // The line placed in every index before a case, so any index the run never reached can be
    // recognised afterwards.
    const std::string stale = line("Stale", 9);
    struct Case {
        const char* name;
        std::function<void(SortRunTest&)> breakIt;
        std::string failedIndex;
        std::string noticeNames;
        int beeps;
        // Set to nullopt where the failed index is a directory, which cannot be read back as a
        // file.
        std::optional<std::string> failedIndexAfter; // nullopt: no file to read
        std::string failedCountAfter;
    };
    const Case cases[] = {
        {"index cannot be opened",
         [](SortRunTest& t) {
             // Replacing the Laser index with a directory makes that pass fail to open it after
             // the Title and DVD passes have run, hence 2 beeps.
             fs::remove(t.path("Laserkem.Dat"));
             fs::create_directory(t.path("Laserkem.Dat"));
         },
         "Laserkem.Dat", "\"Laserkem.Dat\"", 2, std::nullopt, " 1\r\n"},
        {"engine cannot read the records",
         [](SortRunTest& t) {
             // A read fault on the record file fails the first pass, so no beep is heard and the
             // title index is left empty and counted 0.
             t.faults_.set([](platform::disk::Call call, const std::string& n) {
                 return call == platform::disk::Call::Read && n == "Movkem.Dat";
             });
         },
         "Titlekem.Dat", "\"Titlekem.Dat\"", 0, "", " 0\r\n"},
        // The index is rebuilt; the person is told its count is not.
        {"count file cannot be written",
         [](SortRunTest& t) {
             // A write fault on the DVD count file leaves the DVD index rebuilt but its count file
             // at the stale " 1".
             t.faults_.set([](platform::disk::Call call, const std::string& n) {
                 return call == platform::disk::Call::Write && n == "DVDkem";
             });
         },
         "DVDkem.Dat", "\"DVDkem\"", 2, line("(Foo", 3) + line("ABC", 5), " 1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the fixture for each case, giving a fresh folder and form; dialogs_ persists
        // across cases, so its shown list is cleared separately.
        TearDown();
        SetUp();
        dialogs_.shown().clear();
        // Every index and count file starts stale, so passes before the failure must change them
        // and passes after must not.
        for (const auto& pass : browse::kSortPasses) {
            write(std::string(pass.indexFile), stale);
            write(std::string(pass.countFile), " 1\r\n");
        }
        start(kCatalogue);
        c.breakIt(*this);
        // Queues the answer the notice box will take.
        dialogs_.queueMsg(platform::MsgResult::Ok);
        menu("mnuSort");

        EXPECT_NE(onlyNotice().find(c.noticeNames), std::string::npos);
        EXPECT_EQ(dialogs_.beeps(), c.beeps);
        EXPECT_FALSE(f().files.isOpen(2));
        // Becomes true at the failed pass. Passes before it must be rebuilt and sized 49 bytes
        // times their count, and passes after it must keep the stale files.
        bool reached = false;
        for (const auto& pass : browse::kSortPasses) {
            const std::string index(pass.indexFile), count(pass.countFile);
            SCOPED_TRACE(index);
            if (index == c.failedIndex) {
                reached = true;
                if (c.failedIndexAfter) {
                    EXPECT_EQ(read(index), *c.failedIndexAfter);
                }
                EXPECT_EQ(read(count), c.failedCountAfter);
            } else if (reached) {
                EXPECT_EQ(read(index), stale);
                EXPECT_EQ(read(count), " 1\r\n");
            } else {
                EXPECT_NE(read(index), stale);
                EXPECT_EQ(fs::file_size(path(index)), 49u * static_cast<unsigned>(std::stoi(read(count))));
            }
        }
        // The summary label must agree with whatever counts the state holds after the failure, not
        // with fixed numbers.
        EXPECT_EQ(caption("lblsorted"), "No. Titles  " + f().s.TitleCount + "  -    No. DVDS  " + f().s.DVDCount +
                                            "  -    No.Laser discs  " + f().s.LaserCount + "  -    No.VHS  " +
                                            f().s.VHSCount);
    }
}

// The automatic save and sort on leaving "Your Rating", by mode and by what
// the two switch boxes show.
TEST_F(SortRunTest, LeavingYourRatingFollowsModeAndSwitches) {
    // Per row: the finishing outcome ends entry on page 1 with focus on cmdSave, the save-and-sort
    // outcome stores and sorts but stays put, and a notice or nothing stores nothing.
    enum Outcome { Notice, SaveSortFinish, SaveSort, Nothing };
    const struct Row {
        int newRecordMode, editMode;
        const char* autoSave;
        const char* autoSort;
        Outcome outcome;
    } rows[] = {
        {1, 1, "Auto Save Off", "Auto Sort On", Notice},
        {1, 1, "Auto Save Off", "Auto Sort Off", Notice},
        {1, 1, "Auto Save On", "Auto Sort On", SaveSortFinish},
        {1, 1, "Auto Save On", "Auto Sort Off", SaveSort},
        {1, 0, "Auto Save On", "Auto Sort On", SaveSortFinish},
        {1, 1, "", "Auto Sort On", SaveSort},
        {0, 1, "Auto Save Off", "Auto Sort Off", SaveSort},
        {0, 0, "Auto Save On", "Auto Sort On", Nothing},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.newRecordMode) + "/" + std::to_string(row.editMode) + " \"" + row.autoSave +
                     "\" \"" + row.autoSort + "\"");
        TearDown();
        SetUp();
        // Last holds the number of the last record stored; after a save it becomes 3, the slot
        // after the two records below.
        write("Last", " 1 \r\n");
        start({record("Zorro", "V"), record("Brazil", "D")});
        f().s.CurrentRecord = 3;
        // In entry mode while the focus arrives, so that no edit guard turns it away.
        f().s.NewRecordMode = 1;
        f().s.EditMode = 1;
        f().optnoteson_Click();
        f().ctl("txtRatings").setFocus();
        f().s.NewRecordMode = row.newRecordMode;
        f().s.EditMode = row.editMode;
        f().box("txtTitle").setText("The Gamma");
        f().box("txtFormat").setText("DVD");
        f().box("txtAutoSave").setText(row.autoSave);
        f().box("txtAutoSort").setText(row.autoSort);
        // Opens the title index as file 2 with 49-byte records so the test can see whether the
        // handler closes it; only the do-nothing outcome leaves it open.
        ASSERT_TRUE(f().files.openRandom(2, "Titlekem.Dat", 49));
        leaveRatings();

        const bool saved = row.outcome == SaveSort || row.outcome == SaveSortFinish;
        EXPECT_TRUE(dialogs_.shown().empty());
        // A save appends one 649-byte record, making three.
        EXPECT_EQ(fs::file_size(path("Movkem.Dat")), (saved ? 3u : 2u) * 649);
        if (saved) {
            EXPECT_EQ(read("Titlekem.Dat"), line("Brazil", 2) + line("Gamma, The", 3) + line("Zorro", 1));
            EXPECT_EQ(read("DVDkem.Dat"), line("Brazil", 2) + line("Gamma, The", 3));
            EXPECT_EQ(read("Last"), " 3 \r\n");
            EXPECT_EQ(dialogs_.beeps(), 4);
        } else {
            EXPECT_EQ(read("Titlekem.Dat"), "");
            EXPECT_EQ(read("Last"), " 1 \r\n");
            EXPECT_EQ(dialogs_.beeps(), 0);
        }
        // Only browsing touches nothing, not even the open index.
        EXPECT_EQ(f().files.isOpen(2), row.outcome == Nothing);
        if (row.outcome == Notice) {
            EXPECT_EQ(caption("lblSorting"), "AUTO SAVE IS OFF!  When the last text box is filled in and the tab key "
                                             "pressed, you will have to manually save and sort this record.");
        }
        if (row.outcome == SaveSort) {
            EXPECT_EQ(caption("lblSorting"), "\n\rSorting VHS");
        }
        const bool finished = row.outcome == SaveSortFinish;
        EXPECT_EQ(f().s.NotesPageShown, finished ? 0 : 1);
        EXPECT_EQ(app_->focusedControl()->name(), finished ? "cmdSave" : "txtRatings");
        // A save of a new record ends edit mode. Otherwise it keeps the row's value; for example,
        // row 0/1 with both switches off saves but keeps EditMode 1.
        const int editModeAfter = saved && row.newRecordMode == 1 ? 0 : row.editMode;
        EXPECT_EQ(f().s.EditMode, editModeAfter);
    }
}

// The way a person meets it: Tab out of "Your Rating" at the end of a new
// film with both switches on ends the entry on page 1, the film listed.
TEST_F(SortRunTest, TabOutOfYourRatingEndsTheEntrySortedAndSaved) {
    // One VHS record exists; the new film goes into slot 2 with format VHS, so both the title and
    // VHS counts become 2.
    start({record("Zorro", "V")});
    f().s.CurrentRecord = 2;
    f().s.NewRecordMode = 1;
    f().s.EditMode = 1;
    f().optnoteson_Click();
    f().box("txtTitle").setText("An Alien");
    f().box("txtFormat").setText("VHS");
    f().ctl("txtRatings").setFocus();
    // A real Tab key, so the lost-focus handler runs through the application's focus change rather
    // than being called directly.
    app_->userKey(forms::key::Tab);

    EXPECT_EQ(read("VHSkem.Dat"), line("Alien, An", 2) + line("Zorro", 1));
    EXPECT_EQ(read("Last"), " 2 \r\n");
    EXPECT_EQ(f().s.NewRecordMode, 0);
    EXPECT_EQ(f().s.EditMode, 0);
    EXPECT_EQ(f().s.NotesPageShown, 0);
    EXPECT_EQ(app_->focusedControl()->name(), "cmdSave");
    EXPECT_EQ(caption("lblsorted"), "No. Titles  2  -    No. DVDS  0  -    No.Laser discs  0  -    No.VHS  2");
    EXPECT_TRUE(dialogs_.shown().empty());
}

// A write fault on the record file must stop everything: no record stored, no index made, Last
// unchanged, entry still open and no beep.
TEST_F(SortRunTest, AutoSaveThatCannotWriteStoresAndSortsNothing) {
    write("Last", " 1 \r\n");
    start({record("Zorro", "V")});
    f().s.CurrentRecord = 2;
    f().s.NewRecordMode = 1;
    f().s.EditMode = 1;
    f().box("txtTitle").setText("Gamma");
    faults_.set([](platform::disk::Call call, const std::string& n) {
        return call == platform::disk::Call::Write && n == "Movkem.Dat";
    });
    dialogs_.queueMsg(platform::MsgResult::Ok);
    leaveRatings();

    onlyNotice();
    EXPECT_EQ(fs::file_size(path("Movkem.Dat")), 649u);
    EXPECT_FALSE(exists("Titlekem.Dat"));
    EXPECT_EQ(read("Last"), " 1 \r\n");
    EXPECT_EQ(f().s.EditMode, 1);
    EXPECT_EQ(dialogs_.beeps(), 0);
}

// The record is stored, but a sort that fails ends the command there: the
// entry stays open as it was and "Last" keeps the earlier number.
TEST_F(SortRunTest, AutoSaveWhoseSortFailsKeepsTheEntryOpen) {
    write("Last", " 1 \r\n");
    start({record("Zorro", "V")});
    fs::create_directory(path("DVDkem.Dat"));
    f().s.CurrentRecord = 2;
    f().s.NewRecordMode = 1;
    f().s.EditMode = 1;
    f().optnoteson_Click();
    f().box("txtTitle").setText("Gamma");
    dialogs_.queueMsg(platform::MsgResult::Ok);
    leaveRatings();

    EXPECT_NE(onlyNotice().find("DVDkem.Dat"), std::string::npos);
    EXPECT_EQ(fs::file_size(path("Movkem.Dat")), 2u * 649);
    EXPECT_EQ(read("Last"), " 1 \r\n");
    EXPECT_EQ(f().s.EditMode, 1);
    EXPECT_EQ(f().s.NewRecordMode, 1);
    EXPECT_EQ(f().s.NotesPageShown, 1);
}

} // namespace
