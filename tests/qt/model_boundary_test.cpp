// A fault of the program's own, caught where the view hands the model its
// input (handToModel), leaves the model as it was: the next input works as
// if the fault had never happened. Each fault is thrown from an event
// procedure that the input runs deep inside a command: the title box's
// Change (ShowRecord writes it for every film shown) or its LostFocus.

#include "../unit/catalogue_files.h"
#include "../unit/main_window_fixture.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/TextBox.h"
#include "qtview/ModelBoundary.h"
#include "records/CatalogRecord.h"
#include "../unit/file_faults.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace {

using unittest::indexLine;
using unittest::recordBytes;

class ModelBoundaryTest : public MainWindowTest {
protected:
    unittest::FileFaults faults_;
protected:
    void SetUp() override {
        writeFile("Movkem.Dat", recordBytes({"Alien", "SF", "V"}) + recordBytes({"Heat", "CR", "D"}) +
                                    recordBytes({"Zelig", "CO", "D"}));
        writeFile("Titlekem.Dat", indexLine("Alien", 1) + indexLine("Heat", 2) + indexLine("Zelig", 3));
        writeFile("Titlekem", " 3\r\n");
        start();
    }

    // Gives the model one input through the view's edge; false when a fault ended it.
    bool input(const std::function<void()>& give) { return qtview::handToModel(app(), give); }
    bool click(const char* name) {
        return input([&] { app().userClick(main().control(name)); });
    }
    bool menu(const char* name) {
        return input([&] { app().userMenu(main().menu(name)); });
    }

    // From now on the title box's `event` throws `fault` once, the next time
    // the box holds `title` (any title when empty).
    template <class Fault>
    void faultOnce(std::function<void(int)> forms::ControlEvents::*event, std::string title, Fault fault) {
        auto& handler = main().control("txtTitle").events().*event;
        handler = [this, title, fault, armed = true, before = handler](int index) mutable {
            if (armed && (title.empty() || main().textBox("txtTitle").text() == title)) {
                armed = false;
                throw fault;
            }
            if (before) before(index);
        };
    }

    std::string lastMessage() { return dialogs.shown().empty() ? std::string() : dialogs.shown().back().text; }
    bool toldAsProgramError() { return lastMessage().starts_with("An error in the program"); }
};

TEST_F(ModelBoundaryTest, AFaultInAMainWindowProcedureLeavesFileErrorsToldAsThemselves) {
    faultOnce(&forms::ControlEvents::change, "Heat", std::logic_error("no such control"));
    EXPECT_FALSE(click("cmdNext"));
    EXPECT_TRUE(toldAsProgramError());

    faults_.set([](platform::disk::Call call, const std::string& name) {
        return call == platform::disk::Call::Read && name == "Movkem.Dat";
    });
    const std::size_t shownBefore = dialogs.shown().size();
    EXPECT_TRUE(click("cmdNext"));
    ASSERT_EQ(dialogs.shown().size(), shownBefore + 1);
    EXPECT_FALSE(toldAsProgramError()) << lastMessage();
    EXPECT_EQ(dialogs.shown().back().icon, platform::MsgIcon::Exclamation);
}

TEST_F(ModelBoundaryTest, AFaultInALostFocusLeavesFocusProceduresRunning) {
    ASSERT_TRUE(click("cmdEdit"));
    ASSERT_TRUE(click("txtTitle"));
    faultOnce(&forms::ControlEvents::lostFocus, "", std::logic_error("no such control"));
    EXPECT_FALSE(input([&] { app().userKey(forms::key::Tab); }));

    // Leaving "Your Rating" while editing saves the film.
    ASSERT_TRUE(click("optnoteson"));
    ASSERT_TRUE(click("txtRatings"));
    ASSERT_TRUE(input([&] { app().userType("9"); }));
    ASSERT_TRUE(click("txtCost"));
    const records::CatalogRecord first(folder_.read("Movkem.Dat").substr(0, records::CatalogRecord().bytes().size()));
    EXPECT_EQ(first.field("Ratings").substr(0, 1), "9");
}

std::string jobText(const platform::PrintJob& job) {
    std::string text;
    for (const auto& page : job.pages)
        for (const auto& line : page.lines)
            for (const auto& run : line.runs) text += run.text + "\n";
    return text;
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(ModelBoundaryTest, AReportEndedByAFaultEndsItsJobAndTheNextPrintsWhole) {
    faultOnce(&forms::ControlEvents::change, "Heat", std::logic_error("no such control"));
    dialogs.queueMsg(platform::MsgResult::Yes);
    EXPECT_FALSE(menu("mnuAll"));
    EXPECT_FALSE(program_->printer().jobOpen());
    EXPECT_EQ(var("PageNo"), "0");
    EXPECT_EQ(var("ViewMode"), "");

    dialogs.queueMsg(platform::MsgResult::Yes);
    dialogs.queueMsg(platform::MsgResult::Ok);
    EXPECT_TRUE(menu("mnuAll"));
    ASSERT_NE(program_->printer().lastJob(), nullptr);
    const std::string printed = jobText(*program_->printer().lastJob());
    for (const char* title : {"Alien", "Heat", "Zelig"}) EXPECT_EQ(count(printed, title), 1) << title;
    EXPECT_EQ(var("PageNo"), "0");
}

TEST_F(ModelBoundaryTest, NoMemoryInAListLeavesNoListBehind) {
    faultOnce(&forms::ControlEvents::change, "Heat", std::bad_alloc());
    EXPECT_FALSE(menu("mnuAllTitles"));
    EXPECT_EQ(var("ListGuard"), "0");
    EXPECT_EQ(var("ViewMode"), "");
    EXPECT_FALSE(program_->files().isOpen(2));

    // A list up would refuse Edit; the list is gone, so Edit works.
    EXPECT_TRUE(click("cmdEdit"));
    EXPECT_EQ(var("EditMode"), "1");
}

} // namespace
