// Start-up on a catalogue folder that is not as the program left it: a
// second copy of the program already on it, pipes and devices in place of
// its files, a record file far too long, counts that disagree with their
// indexes. None of them may hang the program or let a Save overwrite a film.
#include "blocked_pipe_writer.h"
#include "child_process.h"
#include "main_window_fixture.h"

#include "platform/text/VbText.h"
#include "records/CatalogRecord.h"
#include "records/Settings.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string film(const std::string& title) {
    records::CatalogRecord r;
    r.setField("Title", title);
    return r.bytes();
}

std::string indexLines(int lines) {
    std::string out;
    for (int n = 1; n <= lines; ++n) {
        const std::string digits = std::to_string(n);
        out += std::string(40, 'x') + std::string(7 - digits.size(), '0') + digits + "\r\n";
    }
    return out;
}

class CatalogueStartup : public MainWindowTest {
protected:
    std::string lastNotice() { return dialogs.shown().empty() ? std::string() : dialogs.shown().back().text; }
    // New, a title, Save: the way two people would both add a film.
    void addFilm(app::Program& program, const std::string& title) {
        program.app().userClick(program.mainWindow().control("cmdNew"));
        program.app().userType(title);
        program.app().userClick(program.mainWindow().control("cmdSave"));
    }
};

} // namespace

// The first copy holds the catalogue; a second one is told so, opens it
// read-only, and nothing it does reaches the file, so both News on the same
// free slot can no longer overwrite each other's films.
TEST_F(CatalogueStartup, ASecondCopyOnTheFolderOpensItReadOnly) {
    writeFile("Movkem.Dat", film("Alien"));
    start();
    ASSERT_TRUE(dialogs.shown().empty());

    // The second copy runs in a process of its own, as it would: what a
    // process holds (the refusal of its read-only folder) is its own.
    const int second = unittest::exitOfChild([&] {
        platform::ScriptedDialogs secondDialogs;
        app::ProgramSetup setup;
        setup.folder = folder_.path().string();
        setup.programFolder = std::string(REELKEEP_SOURCE_DIR) + "/data";
        setup.dialogs = &secondDialogs;
        app::Program copy(setup);
        secondDialogs.queueMsg(platform::MsgResult::Ok);
        copy.startMain();
        if (secondDialogs.shown().size() != 1 ||
            secondDialogs.shown()[0].text !=
                "The catalogue in this folder is open elsewhere, in another copy of the program.\r\n"
                "It opens read-only: records can be viewed, but nothing can be saved here, so that the two "
                "cannot overwrite each other's films.")
            return 1;
        if (copy.mainWindow().control("txtTitle").text() != "Alien") return 2;
        secondDialogs.queueMsg(platform::MsgResult::Ok);
        addFilm(copy, "Ronin");
        return secondDialogs.shown().back().text.find("another copy of the program") == std::string::npos ? 3 : 0;
    });
    EXPECT_EQ(second, 0) << "1: the second copy was not told, 2: it showed no film, 3: its Save was not refused";

    addFilm(*program_, "Heat");
    EXPECT_EQ(folder_.read("Movkem.Dat"), film("Alien") + film("Heat"));

    // The lock goes with the copy that held it: the next copy is alone.
    program_.reset();
    start();
    EXPECT_TRUE(dialogs.shown().empty());
}

// A pipe or a device in place of a data file reads as unreadable: start-up
// and the sort run end instead of waiting for ever.
TEST_F(CatalogueStartup, PipesAndDevicesReadAsUnreadable) {
    ASSERT_EQ(::mkfifo(folder_.path("Titlekem").c_str(), 0666), 0);
    fs::create_symlink("/dev/zero", folder_.path() / "AutoSave");
    fs::create_symlink("/dev/zero", folder_.path() / "Movkem.Dat");
    dialogs.queueMsg(platform::MsgResult::Ok);
    dialogs.queueMsg(platform::MsgResult::Ok);
    start();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown()[0].text,
              "The catalogue file cannot be opened.\r\nCannot open \"Movkem.Dat\": Not a regular file\r\n"
              "No record can be shown or saved until this is put right.");
    EXPECT_EQ(var("AutoSaveSetting"), "YES");
    EXPECT_EQ(var("TitleCount"), "0");

    dialogs.queueMsg(platform::MsgResult::Ok);
    app().userMenu(main().menu("mnuSort"));
    EXPECT_NE(lastNotice().find("Not a regular file"), std::string::npos) << lastNotice();
    EXPECT_TRUE(fs::is_fifo(folder_.path() / "Titlekem"));
}

// A pipe in place of the record file is refused without being opened at
// all: a program writing into it, blocked in its open until a reader
// comes, stays blocked, and the person is told the file is no regular one.
TEST_F(CatalogueStartup, ARecordFileThatIsAPipeIsRefusedUnopened) {
    ASSERT_EQ(::mkfifo(folder_.path("Movkem.Dat").c_str(), 0666), 0);
    const unittest::BlockedPipeWriter writer(folder_.path("Movkem.Dat"));
    dialogs.queueMsg(platform::MsgResult::Ok);
    start();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text,
              "The catalogue file cannot be opened.\r\nCannot open \"Movkem.Dat\": Not a regular file\r\n"
              "No record can be shown or saved until this is put right.");
    EXPECT_FALSE(writer.opened()) << "the pipe was opened";
    EXPECT_TRUE(fs::is_fifo(folder_.path() / "Movkem.Dat"));
}

// Counts are 64-bit: a sparse record file of 2^31 records is neither a
// negative count nor a catalogue; it is named and opens read-only, Edit is
// refused before anything is typed and nothing is written into it.
TEST_F(CatalogueStartup, ARecordFileTooLongForACatalogueOpensReadOnly) {
    struct Case {
        std::int64_t records;
        const char* count;
    };
    for (const Case c : {Case{2'147'483'648, "2147483648"}, Case{10'000'001, "10000001"}}) {
        SCOPED_TRACE(c.count);
        program_.reset();
        writeFile("Movkem.Dat", film("Alien") + film("Heat"));
        if (::truncate(folder_.path("Movkem.Dat").c_str(), c.records * 649) != 0) GTEST_SKIP() << "no sparse files";
        dialogs.shown().clear();
        dialogs.queueMsg(platform::MsgResult::Ok);
        start();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text,
                  std::string("The catalogue file \"Movkem.Dat\" is not a sound catalogue: it would hold ") + c.count +
                      " records, more than the 10000000 a catalogue can hold, so it is damaged or not a catalogue.\r\n"
                      "It opens read-only: records can be viewed, but nothing can be saved until this is put right.");
        EXPECT_EQ(var("RecordCount"), c.count);

        dialogs.queueMsg(platform::MsgResult::Ok);
        app().userClick(main().control("cmdEdit"));
        EXPECT_NE(lastNotice().find("is not a sound catalogue.\r\nNothing is written into its folder, so no film "
                                    "can be changed."),
                  std::string::npos)
            << lastNotice();
        EXPECT_EQ(var("EditMode"), "0");
        app().userClick(main().control("cmdSave"));
        std::ifstream in(folder_.path("Movkem.Dat"), std::ios::binary);
        std::string head(2 * 649, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, film("Alien") + film("Heat"));
        EXPECT_EQ(fs::file_size(folder_.path() / "Movkem.Dat"), static_cast<std::uintmax_t>(c.records) * 649);
    }
}

// A count file is believed only when its index holds that many lines: a sort
// stopped between writing the index and its count reads as not sorted.
TEST_F(CatalogueStartup, ACountThatDisagreesWithItsIndexReadsAsNotSorted) {
    struct Case {
        const char* count;
        std::optional<std::string> index; // nullopt: no index file
        const char* reads;
    };
    const Case cases[] = {
        {" 3\r\n", indexLines(3), "3"},
        {" 0\r\n", std::string(), "0"},
        {" 0\r\n", std::nullopt, "0"},
        {" 3\r\n", indexLines(2), "0"},
        {" 3\r\n", indexLines(4), "0"},
        {" 3\r\n", std::nullopt, "0"},
        {" 3\r\n", indexLines(3) + "cut", "0"},
        {"", indexLines(1), "0"},
    };
    platform::FileTable files(folder_.path().string());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " / " + (c.index ? std::to_string(c.index->size()) : "none"));
        fs::remove(folder_.path() / "DVDkem.Dat");
        writeFile("DVDkem", c.count);
        if (c.index) writeFile("DVDkem.Dat", *c.index);
        EXPECT_EQ(records::ReadIndexCount(files, 3, "DVDkem", "DVDkem.Dat"), c.reads);
    }
    // Start-up shows what the views then believe.
    writeFile("Titlekem", " 2\r\n");
    writeFile("Titlekem.Dat", indexLines(1));
    start();
    EXPECT_EQ(var("TitleCount"), "0");
    EXPECT_EQ(var("DVDCount"), "0");
}
