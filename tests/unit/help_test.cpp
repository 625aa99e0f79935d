// The help file format, the help system's requests, the start-up set-up of
// the help file name, and the shipped help file against the window's ids.

#include "platform/help/HelpFile.h"
#include "platform/help/HelpSystem.h"
#include "records/ContextIDs.h"
#include "temp_folder.h"
#include "ui/frmPage1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using platform::HelpRequest;
using platform::HelpRequestKind;

namespace {

// From the source folder, not __FILE__: ccache may compile with relative paths.
const fs::path kShippedHelpFile = fs::path(REELKEEP_SOURCE_DIR) / "data/Reelkeep4.HLP";

// Each call the help system makes to its viewer is kept as one string in shown, in call order, so
// a test can compare the whole sequence at once; the titles are taken from the file handed in, so
// the strings also show which version of the file was read.
class RecordingViewer : public platform::HelpViewer {
public:
    void showContents(const platform::HelpFile& file) override {
        shown.push_back("contents:" + file.contents()->title);
    }
    void showTopic(const platform::HelpFile& file, int topic) override {
        shown.push_back("topic " + std::to_string(topic) + ":" + file.find(topic)->title);
    }
    void showError(const std::string& message) override { shown.push_back("error:" + message); }
    std::vector<std::string> shown;
};

// write puts the content in the temporary folder and returns its full path, so a test can pass the
// result straight to loadHelpFile.
class TempFolder : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& content) {
        folder.write(name, content);
        return folder.path(name);
    }
    unittest::TempFolder folder{"reelkeep-help-"};
};

// Text before the first head is dropped, and a head is a number in brackets at the start of a
// line, so "[Enter]", "[1x]" and "[]" stay text; the second [10] is dropped and the first one
// kept.
TEST(HelpText, SectionsTitlesAndText) {
    auto file = platform::parseHelpText(
        "stray text before any section\r\n"
        "[0] Contents\r\n"
        "Main window\r\n"
        "\r\n"
        "[10]   Main window  \r\n"
        "\r\n"
        "First line.\r\n"
        "[Enter] is not a section head, nor is [1x] or []\r\n"
        "\r\n"
        "Second paragraph.\r\n"
        "\r\n"
        "[10] A second section 10 is ignored\r\n"
        "ignored text\r\n"
        "[20]\n"
        "no title, LF line ends");
    ASSERT_EQ(file.topics.size(), 3u);
    EXPECT_EQ(file.contents()->title, "Contents");
    EXPECT_EQ(file.contents()->text, "Main window");
    EXPECT_EQ(file.find(10)->title, "Main window");
    // Lines are joined with \n whatever the file used, the blank lines at the start and end of a
    // section are dropped, and the blank line inside is kept.
    EXPECT_EQ(file.find(10)->text,
              "First line.\n[Enter] is not a section head, nor is [1x] or []\n\nSecond paragraph.");
    // A head with nothing after the bracket gives an empty title, and LF-only line ends parse like
    // CRLF ones.
    EXPECT_EQ(file.find(20)->title, "");
    EXPECT_EQ(file.find(20)->text, "no title, LF line ends");
    EXPECT_EQ(file.find(30), nullptr);
}

// Each kind of unusable path gives no file and a message: a missing file names itself and says
// "not found", a folder fails with some message, and a file without a [0] section says "no
// contents".
TEST_F(TempFolder, LoadingReportsWhyAFileCannotBeUsed) {
    auto missing = platform::loadHelpFile(folder.path("Reelkeep4.HLP"));
    EXPECT_FALSE(missing.file);
    EXPECT_NE(missing.error.find("Reelkeep4.HLP"), std::string::npos) << missing.error;
    EXPECT_NE(missing.error.find("not found"), std::string::npos) << missing.error;

    auto folderInstead = platform::loadHelpFile(folder.path().string());
    EXPECT_FALSE(folderInstead.file);
    EXPECT_FALSE(folderInstead.error.empty());

    for (std::string content : {"", "[10] A topic\nbut no contents\n"}) {
        auto noContents = platform::loadHelpFile(write("bad.HLP", content));
        EXPECT_FALSE(noContents.file) << content;
        EXPECT_NE(noContents.error.find("no contents"), std::string::npos) << noContents.error;
    }

    auto good = platform::loadHelpFile(write("good.HLP", "[0] Contents\nA\n[5] A\ntext\n"));
    ASSERT_TRUE(good.file) << good.error;
    EXPECT_EQ(good.file->find(5)->text, "text");
}

// A missing file reaches the viewer as an error naming the file, yet the request is still
// recorded.
TEST_F(TempFolder, HelpSystemShowsTopicsContentsAndErrors) {
    RecordingViewer viewer;
    platform::HelpSystem help;
    help.setViewer(&viewer);
    help.setHelpFile(folder.path("Reelkeep4.HLP"));

    help.contents(); // no file yet
    ASSERT_EQ(viewer.shown.size(), 1u);
    EXPECT_EQ(viewer.shown[0].rfind("error:", 0), 0u);
    EXPECT_NE(viewer.shown[0].find("Reelkeep4.HLP"), std::string::npos);
    EXPECT_EQ(help.lastRequest(), (HelpRequest{HelpRequestKind::Contents, 0}));

    // The file appears only after setHelpFile, so it has to be read when help is asked for, not
    // when it is set.
    write("Reelkeep4.HLP", "[0] Contents\nSave button\n[220] Save button\nStores the record.\n");
    help.topic(220);
    // An unknown topic shows the contents, while lastRequest still keeps the number that was asked
    // for.
    help.topic(999); // unknown: the contents instead
    EXPECT_EQ(help.lastRequest(), (HelpRequest{HelpRequestKind::Topic, 999}));
    help.topic(0);
    // Comparing the first entry with itself keeps the exact error wording out of this expectation.
    EXPECT_EQ(viewer.shown, (std::vector<std::string>{viewer.shown[0], "topic 220:Save button",
                                                       "contents:Contents", "contents:Contents"}));

    // Read afresh at each request.
    write("Reelkeep4.HLP", "[0] Contents\n[220] Save\n");
    help.topic(220);
    EXPECT_EQ(viewer.shown.back(), "topic 220:Save");
}

// With no viewer set, nothing is shown and the missing file does no harm; only the request is
// kept.
TEST(HelpSystem, WithoutAViewerOnlyRecordsTheRequest) {
    platform::HelpSystem help;
    help.setHelpFile("/no/such/folder/Reelkeep4.HLP");
    help.topic(150);
    EXPECT_EQ(help.lastRequest(), (HelpRequest{HelpRequestKind::Topic, 150}));
}

// A trailing slash is not doubled, inner spaces are kept, and an empty or blank folder gives the
// bare file name.
TEST(ContextIDs, HelpFileNameAddsOneSeparatorOnly) {
    struct Case {
        std::string folder, expected;
    };
    for (const Case& c : std::vector<Case>{
             {"/opt/reelkeep", "/opt/reelkeep/Reelkeep4.HLP"},
             {"/opt/reelkeep/", "/opt/reelkeep/Reelkeep4.HLP"},
             {"/", "/Reelkeep4.HLP"},
             {"/opt/reel keep", "/opt/reel keep/Reelkeep4.HLP"},
             {"", "Reelkeep4.HLP"},
             {"   ", "Reelkeep4.HLP"},
         })
        EXPECT_EQ(records::HelpFilePath(c.folder), c.expected) << "folder \"" << c.folder << "\"";
}

// InitHelpFile stores the window handle in the global HelpOwnerWindow and points the help system
// at the file in the given folder; ShowHelp then asks for the contents.
TEST_F(TempFolder, InitHelpFileThenShowHelpOpensTheContents) {
    write("Reelkeep4.HLP", "[0] Contents\nTopics\n");
    RecordingViewer viewer;
    platform::HelpSystem help;
    help.setViewer(&viewer);

    records::InitHelpFile(help, 4711, folder.path().string());
    EXPECT_EQ(records::HelpOwnerWindow, 4711);
    EXPECT_EQ(help.helpFile(), folder.path("Reelkeep4.HLP"));

    records::ShowHelp(help);
    EXPECT_EQ(help.lastRequest(), (HelpRequest{HelpRequestKind::Contents, 0}));
    EXPECT_EQ(viewer.shown, (std::vector<std::string>{"contents:Contents"}));
}

// ---- The shipped help file -------------------------------------------------

platform::HelpFile shippedHelp() {
    // A load failure is thrown with the loader's message, so the test fails with the reason and
    // never uses an empty file.
    auto loaded = platform::loadHelpFile(kShippedHelpFile.string());
    if (!loaded.file) throw std::runtime_error(loaded.error);
    return *loaded.file;
}

// Ids listed by hand are merged with those read from the window definition; the set removes
// repeats, and each id needs a topic with a title and text.
TEST(ShippedHelpFile, HasATopicForEveryHelpIdTheProgramSets) {
    const auto help = shippedHelp();
    std::set<int> ids = {
        10, 150, 180, 170, 220, 230, 240, 260, 270, 280, 300, 380, // main window and buttons
        29, 30, 31, 32, 33, 34, 35, 37, 38, 39, 40, 41, 56, 70,   // page 2 boxes
        400, 410, 420, 430, 440, 450, 460,                        // menus
        360, 370,                                                 // copy and features windows
        490, 500, 17, 18};                                        // coded fields
    const auto& window = ui::frmPage1Def();
    // The window's own id goes in unconditionally, while controls and menus with an id of zero are
    // skipped.
    ids.insert(window.helpId);
    for (const auto& c : window.controls)
        if (c.helpId) ids.insert(c.helpId);
    for (const auto& m : window.menus)
        if (m.helpId) ids.insert(m.helpId);

    for (int id : ids) {
        const auto* topic = help.find(id);
        ASSERT_NE(topic, nullptr) << "no help topic " << id;
        EXPECT_FALSE(topic->title.empty()) << id;
        EXPECT_FALSE(topic->text.empty()) << id;
    }
}

TEST(ShippedHelpFile, ContentsListsEveryOtherTopicByTitle) {
    const auto help = shippedHelp();
    std::set<std::string> lines;
    std::string text = help.contents()->text;
    // Splitting runs while start <= size, so a last line without a newline is kept: "A\nB" gives
    // "A", then "B", and start 4 ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.insert(text.substr(start, end - start));
        start = end + 1;
    }
    for (const auto& [id, topic] : help.topics) {
        // The contents topic is not expected to list itself.
        if (id == platform::HelpFile::kContentsTopic) continue;
        EXPECT_TRUE(lines.count(topic.title)) << "contents misses \"" << topic.title << "\"";
    }
}

// Each line is read in binary mode, so a CR from a CRLF line end stays in the line and counts as a
// byte below 0x20; the shipped file must use LF line ends.
TEST(ShippedHelpFile, IsPlainAsciiWithOneSectionPerTopic) {
    std::ifstream in(kShippedHelpFile, std::ios::binary);
    ASSERT_TRUE(in) << kShippedHelpFile;
    std::string line;
    std::multiset<std::string> heads;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        for (unsigned char c : line)
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "line " << lineNo << " holds byte " << int(c);
        // The key is the line up to its ']', such as "[10", so two heads with the same number but
        // different titles still count as the same key.
        if (!line.empty() && line[0] == '[') heads.insert(line.substr(0, line.find(']')));
    }
    for (const auto& head : heads) EXPECT_EQ(heads.count(head), 1u) << head << "] twice";
}

} // namespace
