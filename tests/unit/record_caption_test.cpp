// The window caption and the head label that ShowRecord sets from the view
// state, and the pending correction of RecordCount it applies once.
#include "fields_form_fixture.h"

#include <gtest/gtest.h>

namespace {
// The head ShowRecord writes when ViewKind is 0 and PageNo is 0; with ViewKind 0 and PageNo 3 the
// spooler notice takes its place.
const std::string kHint = "To write a new record click \"New\" button or ALT \"W\"";
}

// Each case starts from a fresh form. The caption joins CurrentRecord and RecordCount as "12/ 250"
// with a word for the view. An empty ViewMode gives "Non Sorted" and leaves the head alone.
// "DVDkem" names no view, so both the caption and the head keep what they showed before.
TEST(RecordCaption, CaptionAndHeadByViewKindAndPrinting) {
    struct Case {
        const char* viewMode;
        int viewKind, pageNo;
        std::string caption, head;
    };
    const std::string before = "head before";
    const Case cases[] = {
        {"", 1, 0, "Reelkeep Vantor Record  12/ 250      Title Non Sorted", before},
        {"Title", 1, 0, "Reelkeep Vantor Record  12/ 250      Title Sorted All Formats",
         "Viewing All Titles Alphabetically"},
        {"DVD", 1, 0, "Reelkeep Vantor Record  12/ 250        DVD  Sorted", "Viewing All DVD Titles Alphabetically"},
        {"VHS", 1, 0, "Reelkeep Vantor Record  12/ 250        VHS  Sorted", "Viewing All VHS Titles Alphabetically"},
        {"Laser", 1, 0, "Reelkeep Vantor Record  12/ 250      Laser Sorted",
         "Viewing All Laser Titles Alphabetically"},
        // The genre head names the genre of the record shown before.
        {"Genre", 1, 0, "Reelkeep Vantor Record  12/ 250      Genre Sorted", "Viewing All Drama Files Alphabetically"},
        {"DVDkem", 1, 0, "caption before", before},
        {"DVD", 0, 0, "Reelkeep Vantor Record  12/ 250        DVD  Sorted", kHint},
        {"DVD", 0, 3, "Reelkeep Vantor Record  12/ 250        DVD  Sorted", "Please wait print spooler is loading files."},
    };
    for (const auto& c : cases) {
        fieldstest::FieldsForm t;
        auto& f = t.form;
        t.app.raise([&] {
            f.box("txtGenre").setText("DR");
            f.w.setCaption("caption before");
            f.ctl("lblHead").setCaption(before);
            f.s.ViewMode = c.viewMode;
            f.s.ViewKind = c.viewKind;
            f.s.PageNo = c.pageNo;
            f.s.CurrentRecord = 12;
            f.s.RecordCount = 250;
            f.s.RecBuf.setField("Genre", "CO");
            f.ShowRecord();
        });
        // The streamed ViewMode tells which case failed, since the loop has no SCOPED_TRACE.
        EXPECT_EQ(f.w.caption(), c.caption) << "ViewMode \"" << c.viewMode << "\"";
        EXPECT_EQ(f.ctl("lblHead").caption(), c.head) << "ViewMode \"" << c.viewMode << "\"";
        EXPECT_EQ(f.box("txtGenreList").text(), "Comedy");
    }
}

// With CountDrop 1 and NewPending 1, the first ShowRecord takes RecordCount from 3 to 2 and clears
// NewPending. The second ShowRecord leaves the count at 2, so the caption ends "1/ 2".
TEST(RecordCaption, CountDropIsTakenOnce) {
    fieldstest::FieldsForm t;
    auto& f = t.form;
    t.app.raise([&] {
        f.s.CurrentRecord = 1;
        f.s.RecordCount = 3;
        f.s.CountDrop = 1;
        f.s.NewPending = 1;
        f.ShowRecord();
        f.ShowRecord();
    });
    EXPECT_EQ(f.s.RecordCount, 2);
    EXPECT_EQ(f.s.NewPending, 0);
    EXPECT_EQ(f.w.caption(), "Reelkeep Vantor Record  1/ 2      Title Non Sorted");
}
