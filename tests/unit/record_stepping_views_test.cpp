// Next and Back inside the sorted views (alphabetical and genre) and their
// guards. The views are entered by setting the view state directly, as a
// view leaves it, since their menus belong to the browsing commands.

#include "browse/IndexWalk.h"
#include "catalogue_files.h"
#include "main_form_fixture.h"
#include "file_faults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::MsgResult;
using platform::ShownDialog;

namespace {

using unittest::Film;
using unittest::indexLine;
using unittest::recordBytes;

// The fixture gives each test the four films of SetUp, a form opened over them, and faults_ for
// making a disk call fail.
class RecordViewsTest : public MainFormTest {
protected:
    unittest::FileFaults faults_;
protected:
    RecordViewsTest() : MainFormTest("reelkeep-views-") {}
    // Records in file order; the title index lists them alphabetically:
    // Alien (3), Heat (1), Ran (4), Vertigo (2).
    void SetUp() override {
        // The format letters are D, V and L, and the genres are CR, MY, SF and CR. DVDkem.Dat
        // lists only the two D records. "DVDkem" and "Titlekem" hold " 2" and " 4", the line
        // counts of their indexes. A "0" in "DVDkem" makes Next report the records unsorted.
        write("Movkem.Dat", recordBytes({"Heat", "CR", "D"}) + recordBytes({"Vertigo", "MY", "V"}) +
                                recordBytes({"Alien", "SF", "L"}) + recordBytes({"Ran", "CR", "D"}));
        write("Titlekem.Dat", indexLine("Alien", 3) + indexLine("Heat", 1) + indexLine("Ran", 4) +
                                  indexLine("Vertigo", 2));
        write("DVDkem.Dat", indexLine("Heat", 1) + indexLine("Ran", 4));
        write("DVDkem", " 2\r\n");
        write("Titlekem", " 4\r\n");
        openForm();
    }
    // The state a view leaves once it shows line `line`, its index open.
    void enterView(const std::string& view, int line, int record) {
        auto& s = form_->s;
        if (const auto* index = browse::IndexFileFor(view); index && line > 0) browse::OpenIndex(*form_, *index);
        s.ViewMode = view;
        s.ViewKind = 2;
        s.IndexPos = line;
        s.CurrentRecord = record;
        // readRecord loads the record before ShowRecord, so the boxes and the caption show it as a
        // view would leave them.
        form_->readRecord(record);
        form_->ShowRecord();
    }
    void click(const char* name) { app_.userClick(form_->ctl(name)); }
    std::string title() const { return form_->box("txtTitle").text(); }
    // The last message box shown, checked off.
    const ShownDialog& lastMessage() {
        EXPECT_FALSE(dialogs_.shown().empty());
        return dialogs_.shown().back();
    }
    // After Reset the view word, the index line and the backward scan are cleared, file 2 is
    // closed and record 1, Heat, shows.
    void expectResetToRecord1() {
        EXPECT_EQ(form_->s.ViewMode, "");
        EXPECT_EQ(form_->s.IndexPos, 0);
        EXPECT_EQ(form_->s.ScanBackward, 0);
        EXPECT_FALSE(files_->isOpen(2));
        EXPECT_EQ(form_->s.CurrentRecord, 1);
        EXPECT_EQ(title(), "Heat");
    }
};

TEST_F(RecordViewsTest, NextInTheTitleViewFollowsTheIndexAndEndsInReset) {
    enterView("Title", 1, 3);
    ASSERT_EQ(title(), "Alien");
    click("cmdNext");
    EXPECT_EQ(form_->s.IndexPos, 2);
    EXPECT_EQ(form_->s.CurrentRecord, 1);
    EXPECT_EQ(title(), "Heat");
    EXPECT_EQ(form_->w.caption(), "Reelkeep Vantor Record  1/ 4      Title Sorted All Formats");
    EXPECT_TRUE(files_->isOpen(2));
    click("cmdNext");
    click("cmdNext");
    EXPECT_EQ(title(), "Vertigo");
    EXPECT_EQ(form_->box("txtFormat").text(), "VHS");
    EXPECT_TRUE(dialogs_.shown().empty());

    dialogs_.queueMsg(MsgResult::Ok);
    click("cmdNext");
    EXPECT_EQ(dialogs_.beeps(), 1);
    EXPECT_EQ(lastMessage().text, "End of file!");
    EXPECT_EQ(lastMessage().title, "ALPHA TITLE SEARCH");
    expectResetToRecord1();
}

TEST_F(RecordViewsTest, BackInTheDvdViewStepsTheIndexBackward) {
    enterView("DVD", 2, 4);
    click("cmdPrevious");
    EXPECT_EQ(form_->s.IndexPos, 1);
    EXPECT_EQ(title(), "Heat");
    EXPECT_EQ(form_->ctl("lblHead").caption(), "Viewing All DVD Titles Alphabetically");
    EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(RecordViewsTest, BackBeforeTheFirstLineClosesTheIndexWithTheViewsOwnMessage) {
    struct Case {
        const char* view;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"Title", "Beginning of file encounter!", "ALPHA TITLE SEARCH"},
        {"Laser", "Beginning of file encounter!", "ALPHA LASER TITLE SEARCH"},
        {"VHS", "Beginning of file encounter!", "ALPHA VHS TITLE SEARCH"},
        {"DVD", "Begining of file encountered!", "ALPHA DVD TITLE SEARCH"},
        {"Genre", "Beginning of file encounter!", "GENRE SEARCH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        enterView(c.view, 1, 2);
        ASSERT_TRUE(files_->isOpen(2));
        dialogs_.resetBeeps();
        dialogs_.queueMsg(MsgResult::Ok);
        click("cmdPrevious");
        EXPECT_EQ(dialogs_.beeps(), 1);
        EXPECT_EQ(lastMessage().text, c.text);
        EXPECT_EQ(lastMessage().title, c.title);
        EXPECT_EQ(lastMessage().icon, platform::MsgIcon::Exclamation);
        expectResetToRecord1();
    }
}

TEST_F(RecordViewsTest, TheGenreViewStepsForwardAndBackwardThroughItsGenre) {
    form_->s.GenreFilter = "CR";
    form_->s.GenreName = "Crime";
    form_->s.HitCount = 1;
    enterView("Genre", 2, 1); // Heat, line 2 of the title index

    click("cmdNext");
    EXPECT_EQ(title(), "Ran");
    EXPECT_EQ(form_->s.IndexPos, 3);
    // Next counts the step and the search counts the film it shows.
    EXPECT_EQ(form_->s.HitCount, 3);
    // The head takes its words from GenreName, "Crime", not from the code "CR".
    EXPECT_EQ(form_->ctl("lblHead").caption(), "Viewing Files For Crime  Alphabetically");

    click("cmdPrevious");
    EXPECT_EQ(title(), "Heat");
    EXPECT_EQ(form_->s.IndexPos, 2);
    EXPECT_EQ(form_->s.ScanBackward, 1);
    EXPECT_EQ(form_->s.HitCount, 4);

    click("cmdNext");
    EXPECT_EQ(form_->s.ScanBackward, 0);
    EXPECT_EQ(title(), "Ran");

    // Past the last film of the genre: the search ends in Reset.
    dialogs_.queueMsg(MsgResult::Ok);
    click("cmdNext");
    EXPECT_EQ(lastMessage().text, "End of file!");
    EXPECT_EQ(lastMessage().title, "GENRE SEARCH");
    expectResetToRecord1();
}

// Reset clears the backward scan left by Back. It also hides the twenty-step buttons and leaves
// cmdPrevious visible.
TEST_F(RecordViewsTest, ResetAfterBackInTheGenreViewSearchesForwardAgain) {
    form_->s.GenreFilter = "CR";
    enterView("Genre", 3, 4);
    click("cmdPrevious");
    ASSERT_EQ(form_->s.ScanBackward, 1);
    click("cmdReset");
    EXPECT_EQ(form_->s.ScanBackward, 0);
    EXPECT_FALSE(form_->ctl("cmdNext20").visible());
    EXPECT_FALSE(form_->ctl("cmdPrev20").visible());
    EXPECT_TRUE(form_->ctl("cmdPrevious").visible());
}

// With no view named, Next on record 2 shows record 2 again with an unchanged caption and no
// message, while Back steps to record 1.
TEST_F(RecordViewsTest, AViewWordThatNamesNoViewShowsTheSameRecordAgain) {
    enterView("DVDkem", 0, 2);
    const std::string caption = form_->w.caption();
    click("cmdNext");
    EXPECT_EQ(form_->s.CurrentRecord, 2);
    EXPECT_EQ(title(), "Vertigo");
    EXPECT_EQ(form_->w.caption(), caption);
    EXPECT_TRUE(dialogs_.shown().empty());
    click("cmdPrevious");
    EXPECT_EQ(form_->s.CurrentRecord, 1);
}

// The marker file is rewritten after SetUp, so the DVD view opens but its first Next is refused
// and resets.
TEST_F(RecordViewsTest, AnUnsortedIndexShowsTheNotSortedMessageAndResets) {
    write("DVDkem", "0\r\n");
    enterView("DVD", 1, 1);
    dialogs_.queueMsg(MsgResult::Ok);
    click("cmdNext");
    EXPECT_EQ(lastMessage().text, "Records have not been sorted.  Records must be sorted before records can viewed!");
    EXPECT_EQ(lastMessage().title, "Reelkeep Vantor Edition");
    expectResetToRecord1();
}

// NextBlocked 1 keeps Next from moving and sets help context 240. Once it is cleared, Next reaches
// record 2. BrowseMode 1 then stops Back with context 260, and BrowseMode 3 lets Back return to
// record 1. None of these shows a message.
TEST_F(RecordViewsTest, GuardsStopNextAfterATitleSearchAndBackInAListOrSearch) {
    form_->s.NextBlocked = 1;
    click("cmdNext");
    EXPECT_EQ(form_->s.CurrentRecord, 1);
    EXPECT_EQ(form_->w.helpContextId(), 240);

    form_->s.NextBlocked = 0;
    click("cmdNext");
    form_->s.BrowseMode = 1;
    click("cmdPrevious");
    EXPECT_EQ(form_->s.CurrentRecord, 2);
    EXPECT_EQ(form_->w.helpContextId(), 260);

    form_->s.BrowseMode = 3; // the genre search lets Back run
    click("cmdPrevious");
    EXPECT_EQ(form_->s.CurrentRecord, 1);
    EXPECT_TRUE(dialogs_.shown().empty());
}

// Once a read of Titlekem.Dat fails, Next reports it. The line, the record number and the boxes
// keep Alien as it was shown.
TEST_F(RecordViewsTest, AFailingIndexReadLeavesTheLineAndTheRecordShown) {
    enterView("Title", 1, 3);
    faults_.set([](platform::disk::Call call, const std::string& name) {
        return call == platform::disk::Call::Read && name == "Titlekem.Dat";
    });
    dialogs_.queueMsg(MsgResult::Ok);
    click("cmdNext");
    EXPECT_NE(lastMessage().text.find("could not be read"), std::string::npos);
    EXPECT_EQ(form_->s.IndexPos, 1);
    EXPECT_EQ(form_->s.CurrentRecord, 3);
    EXPECT_EQ(title(), "Alien");
    EXPECT_EQ(form_->box("txtFormat").text(), "Laser");
}

// Walking the DVD index under the Genre word ends with "End of file encountered!" rather than the
// genre's own "End of file!", and still resets.
TEST_F(RecordViewsTest, AGenreWalkWhoseIndexWasReplacedEndsThroughReset) {
    enterView("DVD", 1, 1); // file 2 now holds another index than the titles
    form_->s.ViewMode = "Genre";
    form_->s.GenreFilter = "CR";
    dialogs_.queueMsg(MsgResult::Ok);
    click("cmdNext");
    EXPECT_EQ(lastMessage().text, "End of file encountered!");
    expectResetToRecord1();
}

} // namespace
