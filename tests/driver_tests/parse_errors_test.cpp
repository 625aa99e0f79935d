// The runner refuses a mistyped scenario file before anything runs, naming
// the line and what is wrong with it.
#include "test_window.h"

#include "ScenarioCommands.h"

#include <gtest/gtest.h>

using drivertest::runText;
using V = std::vector<std::string>;

namespace {

// Holds one bad scenario line and the message expected for it. The test builds the whole failure
// as "t.scn:2: <line>: <message>", so the source part must equal the line as written.
struct BadLine {
    const char* line;
    const char* message;
};

// Each line follows `scenario "s"`, so it is line 2.
const BadLine kBadLines[] = {
    {"clik cmdSave", "unknown command clik; did you mean click?"},
    {"expect txt txtA \"a\"", "unknown command expect txt; did you mean expect text?"},
    {"start mian", "unknown command start mian; did you mean start main?"},
    {"click", "usage: click <control>"},
    {"pick lstPick \"Comedy\" \"Drama\"", "usage: pick <list> \"<item>\""},
    {"expect msgbox \"x\" title", "usage: expect msgbox \"<text>\" [title \"<title>\"] "
                                  "[icon exclamation|question|none] [buttons ok|yesno|okcancel]"},
    {"type \"abc", "the string has no closing quote"},
    {"type \"a\\qb\"", "bad escape \\q (the escapes are \\r \\n \\t \\\" \\\\ \\xHH)"},
    {"type \"\\x4g\"", "bad escape \\x4g: \\x takes two hex digits"},
    {"type \"\xE4\xB8\xAD\"", "the string holds \xE4\xB8\xAD, which has no Windows-1252 byte (write it as \\xHH)"},
    {"type title\"x\"", "a quote inside a word: put a blank before the string"},
    {"type abc", "expected a quoted string for \"<text>\", found abc"},
    {"click \"cmdAsk\"", "expected a name like txtTitle or Text1(5) for <control>, found \"cmdAsk\""},
    {"expect size Out.txt big", "expected a number for <bytes>, found big"},
    {"answer maybe", "expected yes|no|ok|cancel, found maybe"},
    {"answer input Ann", "expected \"<text>\"|cancel, found Ann"},
    {"key Tabb", "unknown key Tabb; did you mean Tab?"},
    {"record 1 Titel \"Alien\"", "unknown record field Titel; did you mean Title?"},
    {"record 1 Year \"19791\"", "Year holds 4 bytes, the value has 5"},
    {"record 0 Title \"Alien\"", "records are numbered from 1, found 0"},
    {"clock \"12/12/2026 15:30\"", "the clock takes \"MM-DD-YYYY HH:MM:SS\", found 12/12/2026 15:30"},
    {"expect page 1 line 2 \"x\" bold maybe", "expected yes|no, found maybe"},
    {"expect record 1 Year \"19791\"", "Year holds 4 bytes, the value has 5"},
};

} // namespace

TEST(ScenarioParseErrors, EachBadLineIsNamedWithWhatIsWrong) {
    for (const auto& bad : kBadLines) {
        // runText returns parse errors alone when there are any. Each bad line must therefore give
        // exactly one failure and nothing from running.
        auto outcome = runText(std::string("scenario \"s\"\n") + bad.line + "\n");
        // The streamed line names the failing table row, which the loop's assertion alone would
        // not.
        EXPECT_EQ(outcome.failures, V{std::string("t.scn:2: ") + bad.line + ": " + bad.message}) << bad.line;
    }
}

TEST(ScenarioParseErrors, ExpectAloneListsWhatCanBeExpected) {
    auto outcome = runText("scenario \"s\"\nexpect\n");
    ASSERT_EQ(outcome.failures.size(), 1u);
    // Only the start of the list is pinned, so further expect kinds after text keep this test
    // passing.
    EXPECT_TRUE(outcome.failures[0].starts_with("t.scn:2: expect: expect what? one of: msgbox, msgbox like, input, text,"))
        << outcome.failures[0];
}

TEST(ScenarioParseErrors, EveryErrorIsReportedAndNothingRuns) {
    auto outcome = runText("scenario \"runs not\"\nstart main\nclik cmdAsk\nexpect focus txtA\nkey Tabb\n");
    EXPECT_EQ(outcome.failures, (V{"t.scn:3: clik cmdAsk: unknown command clik; did you mean click?",
                                   "t.scn:5: key Tabb: unknown key Tabb; did you mean Tab?"}));
    EXPECT_EQ(outcome.passed, 0);
}

TEST(ScenarioParseErrors, CommandsBelongToAScenarioAndAFileHoldsOne) {
    EXPECT_EQ(runText("# the Save button\nclick cmdSave\n").failures,
              V{"t.scn:2: click cmdSave: a command before the first scenario: start with scenario \"<name>\""});
    // A file with only a comment and a blank line gives one failure carrying the path and no line
    // number.
    EXPECT_EQ(runText("# nothing but a comment\n\n").failures, V{"t.scn: no scenario in the file"});
}

TEST(ScenarioParse, StringsBecomeWindows1252BytesAndCommentsAreDropped) {
    auto file = scenario::parseScript("scenario \"s\"\r\n  type \"a\\\"b\\\\c\\r\\n\\t\\x41\xC3\xA9\xE2\x82\xAC\" # the title\n",
                                      "t.scn");
    ASSERT_TRUE(file.errors.empty());
    ASSERT_EQ(file.scenarios.size(), 1u);
    const auto& command = file.scenarios[0].commands.at(0);
    EXPECT_EQ(command.line, 2);
    EXPECT_EQ(command.source, "type \"a\\\"b\\\\c\\r\\n\\t\\x41\xC3\xA9\xE2\x82\xAC\"");
    EXPECT_EQ(command.args.at(0).text, "a\"b\\c\r\n\tA\xE9\x80");
}

TEST(ScenarioParse, TheLongestCommandNameWins) {
    // This pins the longest match. expect msgbox like wins over expect msgbox, yet a quoted "like"
    // after expect msgbox stays an argument. answer input wins over answer. fault read is taken as
    // fault with read as its first argument.
    auto file = scenario::parseScript("scenario \"s\"\nexpect msgbox like \"part\"\nexpect msgbox \"like\"\n"
                                      "answer input cancel\nanswer cancel\nstart main\nfault none\n"
                                      "fault read Movkem.Dat\n",
                                      "t.scn");
    // The streamed errors[0] is read only when the assertion fails, that is, when errors is
    // non-empty.
    ASSERT_TRUE(file.errors.empty()) << file.errors[0].message;
    V names;
    for (const auto& c : file.scenarios[0].commands) names.push_back(c.spec->name);
    EXPECT_EQ(names, (V{"expect msgbox like", "expect msgbox", "answer input", "answer", "start main", "fault none",
                        "fault"}));
}

// A table runs its block once per row, $names standing for the row's cells;
// a failure names the block's line and the row.
TEST(ScenarioTable, RunsTheBlockPerRowAndNamesTheRowThatFails) {
    const char* table = "scenario \"s\"\nstart main\n"
                        "each $button $answer $shown\n"
                        "  cmdAsk yes \"yes\"\n"
                        "  cmdAsk no \"no\"\n"
                        "do\n"
                        "  answer $answer\n"
                        "  click $button\n"
                        "  expect msgbox \"Proceed?\"\n"
                        "  expect text txtA $shown\n"
                        "end\n"
                        "expect text txtA \"no\"\n";
    auto outcome = runText(table);
    EXPECT_EQ(outcome.failures, V{});
    EXPECT_EQ(outcome.passed, 1);
    std::string wrong = table;
    wrong.replace(wrong.find("no \"no\""), 7, "no \"yes\"");
    EXPECT_EQ(runText(wrong).failures, V{"t.scn:10: expect text txtA $shown  (row of line 5: cmdAsk no \"yes\"): "
                                         "expected \"yes\", found \"no\""});
}

TEST(ScenarioTable, MistakesInATableAreNamed) {
    const std::pair<const char*, V> cases[] = {
        {"each box\n a\ndo\n click $box\nend\n", {"t.scn:2: each box: a column of each is a $name, found box"}},
        {"each $box\n a b\ndo\n click $box\nend\n", {"t.scn:3: a b: a row of 2 cells for 1 columns"}},
        {"each $box\n cmdAsk\ndo\n click $bx\nend\n",
         {"t.scn:5: click $bx: no column $bx in this table; did you mean $box?"}},
        {"each $box\n cmdAsk\ndo\n click $box\n", {"t.scn:2: each $box: each without end"}},
        {"each $box\n cmdAsk\nend\n", {"t.scn:4: end: end before do: the rows come first, then do, the commands and end",
                                       "t.scn:2: each $box: each without do and end"}},
        {"do\n", {"t.scn:2: do: do without each: a table starts with each $column ..."}},
    };
    // Each case must give exactly its listed failures, in that order.
    for (const auto& [text, failures] : cases)
        EXPECT_EQ(runText(std::string("scenario \"s\"\n") + text).failures, failures) << text;
}
