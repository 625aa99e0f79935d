// What the runner says when a scenario does not hold: the line, the command,
// what was expected and what was found, and the near miss where there is
// one. Dialogs come from frmTest (test_window.h), so the messages hold
// whatever the main window does.
#include "test_window.h"

#include "ScenarioDriver.h"
#include "ScenarioFailure.h"

#include <gtest/gtest.h>

#include <sstream>

using drivertest::runText;
using V = std::vector<std::string>;

namespace {
// Describes cmdAsk's yes/no box as the runner writes it. cmdAsk's call passes no title, so the
// title shown is the one the program gives.
const std::string kProceedBox =
    "message box \"Proceed?\" (title \"Reelkeep Vantor Edition\", icon question, buttons yesno)";
}

TEST(ScenarioRunFailures, AControlNameThatMissesNamesTheNearestOne) {
    // cmdAks is two edits from cmdAsk, within the two allowed for a six-letter name, so the hint
    // names it after the windows searched.
    EXPECT_EQ(runText("scenario \"s\"\nstart main\nclick cmdAks\n").failures,
              V{"t.scn:3: click cmdAks: no control cmdAks in frmPage1, frmQuickStart, frmTest; did you mean cmdAsk?"});
    // A bare control-array name is refused with an element to copy. A window named where a control
    // is wanted is refused as well.
    EXPECT_EQ(runText("scenario \"s\"\nstart main\nexpect text Text1 \"\"\n").failures,
              V{"t.scn:3: expect text Text1 \"\": Text1 is a control array of frmPage1: name an element, e.g. Text1(0)"});
    EXPECT_EQ(runText("scenario \"s\"\nstart main\nclick frmTest\n").failures,
              V{"t.scn:3: click frmTest: frmTest is a window, not a control"});
}

TEST(ScenarioRunFailures, ADialogShownWithNoAnswerQueuedIsNamed) {
    EXPECT_EQ(runText("scenario \"s\"\nstart main\nclick cmdAsk\nexpect text txtA \"no\"\n").failures,
              V{"t.scn:3: click cmdAsk: " + kProceedBox + " showed with no answer queued; put answer yes|no before this command"});
    // An answer of another kind is no answer, and is named as the near miss.
    EXPECT_EQ(runText("scenario \"s\"\nstart main\nanswer input \"Ann\"\nclick cmdAsk\n").failures,
              V{"t.scn:4: click cmdAsk: " + kProceedBox +
                " showed with no answer queued; put answer yes|no before this command; the next answer queued is "
                "answer input \"Ann\""});
}

TEST(ScenarioRunFailures, ABoxNoExpectCheckedFailsOnTheLineThatShowedIt) {
    EXPECT_EQ(runText("scenario \"s\"\nstart main\nanswer yes\nclick cmdAsk\nexpect text txtA \"yes\"\n").failures,
              V{"t.scn:4: click cmdAsk: " + kProceedBox + " showed and no expect checked it: expect msgbox \"Proceed?\""});
    EXPECT_EQ(runText("scenario \"s\"\nstart main\nanswer input cancel\nclick cmdName\nexpect text txtA \"\"\n").failures,
              V{"t.scn:4: click cmdName: input box \"Your name?\" (title \"Names\") showed and no expect checked it: "
                "expect input \"Your name?\""});
}

TEST(ScenarioRunFailures, AnAnswerNeverAskedForFailsOnItsLine) {
    EXPECT_EQ(runText("scenario \"s\"\nstart main\nanswer no\nexpect focus cmdSave\n").failures,
              V{"t.scn:3: answer no: answer no was never asked for"});
    EXPECT_EQ(runText("scenario \"s\"\nstart main\nanswer yes\nclick cmdAsk\nexpect msgbox \"Proceed?\"\n"
                      "answer color cancel\n")
                  .failures,
              V{"t.scn:6: answer color cancel: answer color cancel was never asked for"});
}

// Nothing maps this failure to a command, so runScenario falls back to the scenario line. That
// line is 2 because of the comment above it.
TEST(ScenarioRunFailures, AScenarioWithNoExpectDoesNotPass) {
    EXPECT_EQ(runText("# starts and checks nothing\nscenario \"idle\"\nstart main\n").failures,
              V{"t.scn:2: scenario \"idle\": no expect: a scenario that checks nothing does not pass"});
}

TEST(ScenarioRunFailures, TheMessageBoxChecksTellTheNearMiss) {
    const std::string twice = "scenario \"s\"\nstart main\nanswer ok\nanswer ok\nclick cmdTwice\n";
    struct Case {
        const char* expect;
        std::string message;
    };
    // Every message compares with "First." and adds the near miss. That is either where the wanted
    // text showed later, the case-only hint from differenceHint, or the one attribute that
    // differs.
    const Case cases[] = {
        {"expect msgbox \"Second.\"",
         "expected message box \"Second.\", found \"First.\"; \"Second.\" showed later, after it"},
        {"expect msgbox \"first.\"", "expected message box \"first.\", found \"First.\" (they differ only in case)"},
        {"expect msgbox \"First.\" title \"Two\"",
         "expected message box \"First.\" with title \"Two\", found title \"Reelkeep Vantor Edition\""},
        {"expect msgbox \"First.\" icon exclamation",
         "expected message box \"First.\" with icon exclamation, found icon none"},
        {"expect msgbox \"First.\" buttons yesno", "expected message box \"First.\" with buttons yesno, found buttons ok"},
        {"expect msgbox like \"Third\"", "expected a message box holding \"Third\", found \"First.\""},
        {"expect input \"Your name?\"", "expected input box \"Your name?\", found none shown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runText(twice + c.expect + "\n").failures, V{"t.scn:6: " + std::string(c.expect) + ": " + c.message});
    // Each box is checked once, in the order shown.
    EXPECT_EQ(runText(twice + "expect msgbox \"First.\"\nexpect msgbox \"Second.\" title \"Two\" icon exclamation "
                              "buttons ok\nexpect msgbox \"First.\"\n")
                  .failures,
              V{"t.scn:8: expect msgbox \"First.\": expected message box \"First.\", found none left unchecked "
                "(\"First.\" showed earlier and is already checked)"});
}

// The handler asks frmTest for a control that does not exist. The exception leaves the click, and
// attempt writes its demangled type from typeName followed by what().
TEST(ScenarioRunFailures, AnExceptionFromTheProgramFailsItsLine) {
    EXPECT_EQ(runText("scenario \"s\"\nstart main\nclick cmdThrow\nexpect focus cmdThrow\n").failures,
              V{"t.scn:3: click cmdThrow: threw std::out_of_range: frmTest has no control nosuch"});
}

TEST(ScenarioRunFailures, WhatAPersonCannotDoFails) {
    const std::pair<const char*, const char*> cases[] = {
        {"click cmdHidden", "cmdHidden is hidden: a person cannot click it"},
        {"pick lstPick \"Dram\"", "no item \"Dram\" in lstPick; its items: \"Comedy\" \"Drama\""},
        {"pick lstPick \"drama\"",
         "no item \"drama\" in lstPick; its items: \"Comedy\" \"Drama\"; \"Drama\" is near: (they differ only in case)"},
        {"pick txtA \"x\"", "txtA is a text box, not a list box"},
        {"expect page 1 line 1 \"x\"", "no print job has ended yet"},
    };
    for (const auto& [command, message] : cases)
        EXPECT_EQ(runText(std::string("scenario \"s\"\nstart main\n") + command + "\n").failures,
                  V{std::string("t.scn:3: ") + command + ": " + message});
    // cmdModal shows frmModal modal and returns, so the next click on frmTest is refused.
    EXPECT_EQ(runText("scenario \"s\"\nstart main\nclick cmdModal\nclick cmdAsk\n").failures,
              V{"t.scn:4: click cmdAsk: frmModal is shown modal: a person cannot reach frmTest"});
    EXPECT_EQ(runText("scenario \"s\"\nclick cmdAsk\n").failures,
              V{"t.scn:2: click cmdAsk: the program has not started: start or start main comes first"});
    // Closing frmPage1 ends the program, so the click after it fails.
    EXPECT_EQ(runText("scenario \"s\"\nstart main\nclose frmPage1\nclick cmdSave\n").failures,
              V{"t.scn:4: click cmdSave: the program has ended"});
}

TEST(ScenarioRunFailures, ChecksSayWhatWasExpectedAndWhatWasFound) {
    // Each check runs on a freshly started program and names both sides. A list comparison points
    // at the first differing item, counted from 1.
    const std::pair<const char*, const char*> cases[] = {
        {"expect text txtA \"Ann \"", "expected \"Ann \", found \"\""},
        {"expect items lstPick \"Comedy\" \"Western\"",
         "expected 2 items \"Comedy\" \"Western\", found 2 items \"Comedy\" \"Drama\" (first difference at item 2)"},
        {"expect focus txtA", "expected the focus on txtA, found it on cmdSave of frmPage1"},
        {"expect visible cmdHidden yes", "expected visible yes, found no"},
        {"expect var NoSuchState \"0\"", "the program has no shared variable NoSuchState"},
        {"expect nofile Movkem.Dat", "expected no Movkem.Dat, found it holding \"\""},
        {"expect file Out.txt \"x\\r\\n\"", "expected Out.txt holding \"x\\r\\n\", found no Out.txt"},
        {"expect record 1 Title \"Alien\"", "expected record 1, found Movkem.Dat holding 0 records"},
        {"expect beeps 1", "expected 1 beeps, found 0"},
        {"expect pages 1", "expected 1 pages, found 0"},
        {"expect ended", "expected the program to have ended, found it running"},
        {"expect caption txtA \"x\"", "txtA is a text box: expect text reads it"},
    };
    for (const auto& [command, message] : cases)
        EXPECT_EQ(runText(std::string("scenario \"s\"\nstart main\n") + command + "\n").failures,
                  V{std::string("t.scn:3: ") + command + ": " + message});
}

TEST(ScenarioRun, AfterAFailureTheScenarioStopsAndTheNextOneRuns) {
    auto outcome = runText("scenario \"fails\"\nstart main\nexpect text txtA \"x\"\nexpect text txtA \"y\"\n"
                           "scenario \"passes\"\nstart main\nexpect text txtA \"\"\n");
    EXPECT_EQ(outcome.failures, V{"t.scn:3: expect text txtA \"x\": expected \"x\", found \"\""});
    EXPECT_EQ(outcome.passed, 1);
}

TEST(ScenarioRun, AnsweredDialogsGiveTheirAnswersToTheProgram) {
    // The text holds four scenarios in one file, each consuming its queued answer in the dialog it
    // matches. In the last one, \xE9 in the raw string is the scenario escape for one byte, and
    // key Back removes that byte.
    auto outcome = runText(R"(scenario "yes"
start main
answer yes
click cmdAsk
expect msgbox "Proceed?" title "Reelkeep Vantor Edition" icon question buttons yesno
expect text txtA "yes"
scenario "an input box"
start main
answer input "Ann"
click cmdName
expect input "Your name?" title "Names"
expect text txtA "Ann"
scenario "colour dialog cancelled"
start main
answer color cancel
click cmdColour
expect text txtA "cancelled"
scenario "a picked item and typing"
start main
pick lstPick "Drama"
expect text lstPick "Drama"
expect focus lstPick
click txtA
type "Caf\xE9"
key Back
expect text txtA "Caf"
)");
    EXPECT_EQ(outcome.failures, V{});
    EXPECT_EQ(outcome.passed, 4);
}

TEST(ScenarioRun, FaultsFailTheNamedFileUntilClearedInAnyCase) {
    // The fault names out.TXT, yet the write to Out.txt fails. cmdWrite then shows the failure's
    // message, matched with like, and no file is made. After fault none the same click writes one
    // line ending in CR LF.
    auto outcome = runText(R"(scenario "a full disk, then room again"
start main
fault write out.TXT
answer ok
click cmdWrite
expect msgbox like "Out.txt"
expect nofile Out.txt
fault none
click cmdWrite
expect file Out.txt "x\r\n"
)");
    EXPECT_EQ(outcome.failures, V{});
    EXPECT_EQ(outcome.passed, 1);
}

// parsed prints a bad file's errors at once and returns false. ran prints only failing results.
// The summary counts the results given to ran, so the parse error is not among its counts.
TEST(ScenarioReport, PrintsFailuresThenTheCounts) {
    std::ostringstream out;
    scenario::ScenarioReport report(out);
    scenario::ScriptFile bad = scenario::parseScript("scenario \"s\"\nclik x\n", "bad.scn");
    EXPECT_FALSE(report.parsed(bad));
    report.ran({"a", true, {}});
    report.ran({"b", false, "t.scn:3: click x: no control x"});
    EXPECT_EQ(out.str(), "bad.scn:2: clik x: unknown command clik; did you mean click?\nt.scn:3: click x: no control x\n");
    EXPECT_EQ(report.summary(), "1 passed, 1 failed");
    EXPECT_FALSE(report.ok());
}

// This drives the API without a script. F1 on txtA notes helpId 77 from kTestControls and still
// opens the program's help viewer.
TEST(ScenarioDriverApi, F1IsNotedAndPassedOnToTheProgram) {
    scenario::ScenarioDriver driver;
    driver.setOnLaunch(drivertest::addTestWindow);
    driver.startMain();
    driver.click("txtA");
    driver.key("F1");
    EXPECT_EQ(driver.helpKeyTopics(), std::vector<int>{77});
    EXPECT_FALSE(driver.helpViewer().shown.empty());
}

// A passing check returns and a failing one throws ScenarioFailure. The failed check leaves finish
// with nothing to throw afterwards.
TEST(ScenarioDriverApi, ChecksThrowScenarioFailure) {
    scenario::ScenarioDriver driver;
    driver.setOnLaunch(drivertest::addTestWindow);
    driver.startMain();
    driver.expectText("txtA", "");
    EXPECT_THROW(driver.expectText("txtA", "x"), scenario::ScenarioFailure);
    EXPECT_NO_THROW(driver.finish());
}

// A procedure that waits on a modal window runs the commands after its own,
// nested, until the window goes; it then goes on, and so does the scenario.
TEST(ScenarioRunFailures, AProcedureWaitingOnAModalWindowRunsTheNextCommandsNested) {
    // cmdWait calls showModalAndWait, which runs CommandRun::run nested. The expect and the click
    // on cmdClose run inside cmdWait's handler until frmModal hides. The handler then sets txtA to
    // "back", and the outer runWhile goes on with the last expect.
    const char* waits = "scenario \"s\"\nstart main\nclick cmdWait\nexpect text txtA \"\"\n"
                        "click cmdClose\nexpect text txtA \"back\"\n";
    EXPECT_EQ(runText(waits).failures, V{});
    // Nested or not, a click on frmTest is refused while frmModal is shown.
    EXPECT_EQ(runText("scenario \"s\"\nstart main\nclick cmdWait\nclick cmdAsk\n").failures,
              V{"t.scn:4: click cmdAsk: frmModal is shown modal: a person cannot reach frmTest"});
    EXPECT_EQ(runText("scenario \"s\"\nstart main\nclick cmdWait\nexpect visible frmModal yes\n").failures,
              V{"t.scn:4: expect visible frmModal yes: the scenario ended while frmModal was shown modal and its "
                "caller waited for it"});
}
