// The Printer object: where items land on the text grid, how lines and
// pages are counted, the font flags each character keeps, and what a
// spooler sees of a job that ends, fails or is given up.
#include "platform/printer/Printer.h"
#include "reports/ReportFrame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using platform::Num;
using platform::Printer;
using platform::Tab;

std::vector<std::string> gridOf(const platform::PrintPage& page) {
    std::vector<std::string> out;
    for (const auto& line : page.lines) out.push_back(platform::LineText(line));
    return out;
}

struct PrinterTest : ::testing::Test {
    platform::Clock clock;
    Printer printer{clock};
    std::vector<std::string> page(int n = 1) { return gridOf(printer.lastJob()->pages.at(n - 1)); }
};

TEST_F(PrinterTest, ItemsLandOnTheirColumns) {
    printer.Print({Tab{3}, "Alien", Tab{10}, "1979"});
    // Text reaching past the next Tab pushes that item to the next line.
    printer.Print({Tab{3}, "Raiders of the Lost Ark", Tab{10}, "1981"});
    // A number item: a blank for the sign, the digits, a blank.
    printer.Print({"Page ", Num{12}, "|", Num{-3}, "|"});
    // Tab to the column the position already stands on stays on the line.
    printer.Print({"ab", Tab{3}, "c"});
    printer.EndDoc();
    EXPECT_EQ(page(), (std::vector<std::string>{"  Alien  1979", "  Raiders of the Lost Ark", "         1981",
                                               "Page  12 |-3 |", "abc"}));
}

TEST_F(PrinterTest, CarriageReturnsAndEmptyPrintsAreBlankLines) {
    printer.PrintNoLineEnd({"\r"});
    printer.PrintNoLineEnd({"\r"});
    printer.Print({Tab{5}, "Title"});
    printer.Print({});
    printer.PrintNoLineEnd({"a\rb"});
    printer.NewPage();
    printer.Print({"second page"});
    printer.EndDoc();
    // A line the position stands on counts only once something is on it.
    EXPECT_EQ(page(1), (std::vector<std::string>{"", "", "    Title", "", "a", "b"}));
    EXPECT_EQ(page(2), (std::vector<std::string>{"second page"}));
}

TEST_F(PrinterTest, EveryCharacterKeepsTheFlagsItWasPrintedWith) {
    using platform::FlagCover;
    printer.FontBold = true;
    printer.Print({Tab{3}, "bold"});
    printer.FontUnderline = true;
    printer.Print({"under   ", Tab{20}, ":  "});
    printer.FontBold = false;
    printer.Print({"plain "});
    printer.FontBold = true;
    printer.Print({"mixed"});
    printer.Print({});
    printer.EndDoc();
    const auto& lines = printer.lastJob()->pages[0].lines;
    const std::pair<FlagCover, FlagCover> want[] = {
        {FlagCover::All, FlagCover::None},  {FlagCover::All, FlagCover::All}, {FlagCover::None, FlagCover::All},
        {FlagCover::All, FlagCover::All},   {FlagCover::Empty, FlagCover::Empty},
    };
    ASSERT_EQ(lines.size(), std::size(want));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(platform::BoldCover(lines[i]), want[i].first) << "line " << i + 1;
        EXPECT_EQ(platform::UnderlineCover(lines[i]), want[i].second) << "line " << i + 1;
    }
    // Gaps a Tab leaves are no printed characters; blanks inside a text are.
    EXPECT_EQ(platform::LineText(lines[1]), "under              :");
    EXPECT_EQ(platform::PageWidth(printer.lastJob()->pages[0]), 22);
}

struct LoggingSpooler : platform::PrintSpooler {
    std::vector<std::string> log;
    bool failPages = false;
    void begin(const std::string& name, const platform::DateTime& t) override {
        log.push_back("begin " + name + " " + platform::LongTime(t));
    }
    void page(const platform::PrintPage& p) override {
        if (failPages) throw platform::PrintError("paper jam");
        log.push_back("page " + std::to_string(p.lines.size()));
    }
    void end() override { log.push_back("end"); }
    void abort() noexcept override { log.push_back("abort"); }
};

TEST_F(PrinterTest, TheSpoolerGetsEachPageAsItIsFinished) {
    LoggingSpooler spooler;
    printer.setSpooler(&spooler);
    clock.set({2026, 12, 12, 15, 30, 5});
    printer.setDocumentName("Print By Genre");
    printer.Print({"a"});
    printer.Print({"b"});
    printer.NewPage();
    printer.Print({"c"});
    printer.EndDoc();
    EXPECT_EQ(spooler.log, (std::vector<std::string>{"begin Print By Genre 15:30:05", "page 2", "page 1", "end"}));
    EXPECT_EQ(printer.lastJob()->pages.size(), 2u);
}

TEST_F(PrinterTest, AJobThatFailsOrIsGivenUpIsNotTheLastJob) {
    LoggingSpooler spooler;
    printer.setSpooler(&spooler);
    printer.Print({"first job"});
    printer.EndDoc();

    spooler.failPages = true;
    printer.Print({"half"});
    EXPECT_THROW(printer.NewPage(), platform::PrintError);
    printer.KillDoc();
    EXPECT_FALSE(printer.jobOpen());
    EXPECT_EQ(spooler.log.back(), "abort");
    EXPECT_EQ(page(), std::vector<std::string>{"first job"});

    // A printer at fault fails at the first item, before the spooler hears of a job.
    printer.setFault(true);
    spooler.log.clear();
    EXPECT_THROW(printer.Print({"x"}), platform::PrintError);
    EXPECT_FALSE(printer.jobOpen());
    EXPECT_TRUE(spooler.log.empty());
}

TEST(ReportNumberText, WritesTheEstimateAsTheRunTimeWritesANumber) {
    const std::pair<double, const char*> cases[] = {
        {12.5, " 12.5"}, {2, " 2"}, {1, " 1"}, {1003.0 / 8, " 125.375"}, {100.0 / 53, " 1.88679245283019"},
        {13.0 / 8, " 1.625"},
    };
    for (const auto& [q, text] : cases) EXPECT_EQ(reports::NumberText(q), text) << q;
}

TEST(ClockText, ParsesTheScenarioFormAndWritesTheTitleLineForm) {
    auto t = platform::ParseDateTime("02-29-2028 23:59:07");
    ASSERT_TRUE(t);
    EXPECT_EQ(platform::ShortDate(*t) + "  " + platform::LongTime(*t), "02-29-2028  23:59:07");
    for (const char* bad : {"02-29-2027 10:00:00", "13-01-2026 10:00:00", "1-01-2026 10:00:00", "01-01-2026 24:00:00",
                            "01/01/2026 10:00:00"})
        EXPECT_FALSE(platform::ParseDateTime(bad)) << bad;
}

} // namespace
