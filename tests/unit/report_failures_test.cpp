// A report whose reads fail part-way while Reset cannot read record 1
// either: what the window is left with once the message is told.

#include "catalogue_files.h"
#include "main_form_fixture.h"
#include "platform/clock/Clock.h"
#include "platform/printer/Printer.h"
#include "platform/text/VbText.h"
#include "reports/Reports.h"
#include "file_faults.h"

#include <gtest/gtest.h>

#include <string>

using platform::MsgResult;

namespace {

using unittest::indexLine;
using unittest::recordBytes;

class ReportFailureTest : public MainFormTest {
protected:
    unittest::FileFaults faults_;
protected:
    ReportFailureTest() : MainFormTest("reelkeep-report-fail-") {}
    // Heat (1) and Zelig (70) are crime films, Vertigo (2) is not; Zelig lies
    // in the second block of records a walk reads.
    void SetUp() override {
        std::string records = recordBytes({"Heat", "CR", "D"}) + recordBytes({"Vertigo", "MY", "V"});
        for (int n = 3; n < 70; ++n) records += recordBytes({"", "", ""});
        records += recordBytes({"Zelig", "CR", "D"});
        write("Movkem.Dat", records);
        write("Titlekem.Dat", indexLine("Heat", 1) + indexLine("Vertigo", 2) + indexLine("Zelig", 70));
        write("Titlekem", " 3\r\n");
        openForm();
        form_->s.RecordCount = 70;
    }
    // Every read of the record file after the first `allowed` ones fails.
    void failRecordReadsAfter(int allowed) {
        faults_.set([allowed, reads = 0](platform::disk::Call call, const std::string& name) mutable {
            return call == platform::disk::Call::Read && name == "Movkem.Dat" && ++reads > allowed;
        });
    }
    platform::Clock clock_;
    platform::Printer printer_{clock_};
};

TEST_F(ReportFailureTest, TheWindowShowsTheRecordCurrentRecordNamesWhenResetCannotRead) {
    form_->readRecord(2);
    form_->s.CurrentRecord = 2;
    form_->ShowRecord();
    failRecordReadsAfter(1); // the walk's first block; then Zelig's block and Reset's record 1 fail
    dialogs_.queueInput("cr");
    dialogs_.queueMsg(MsgResult::Ok);
    form_->guarded([&] { reports::PrintSearch(*form_, printer_, "mnuGenre"); });

    auto& s = form_->s;
    ASSERT_FALSE(dialogs_.shown().empty());
    EXPECT_NE(dialogs_.shown().back().text.find("Print By Genre was not printed."), std::string::npos);
    EXPECT_EQ(s.PageNo, 0);
    EXPECT_EQ(s.ViewMode, "");
    EXPECT_EQ(s.IndexPos, 0);
    EXPECT_FALSE(files_->isOpen(2));
    // The film on the window is the one Edit and Save would write to.
    const std::string shown = form_->box("txtTitle").text();
    faults_.clear();
    form_->readRecord(s.CurrentRecord);
    EXPECT_EQ(platform::Trim(shown), platform::Trim(s.RecBuf.field("Title")));
}

} // namespace
