// The index walk every list, view and search reads through: damaged lines,
// blank titles, block reads across block edges, the genre test.

#include "browse/IndexWalk.h"

#include "catalogue_files.h"
#include "main_form_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using unittest::Film;
using unittest::indexLine;
using unittest::recordBytes;

class IndexWalkTest : public MainFormTest {
protected:
    IndexWalkTest() : MainFormTest("reelkeep-walk-") {}
    // `records` films named "Film n" with genre "DR" on every third.
    void start(int records, const std::string& index) {
        std::string file;
        for (int n = 1; n <= records; ++n)
            file += recordBytes({"Film " + std::to_string(n), n % 3 == 0 ? "DR" : "CO", "D"});
        write("Movkem.Dat", file);
        write("Titlekem.Dat", index);
        openForm();
        browse::OpenIndex(*form_, *browse::IndexFileFor("Title"));
    }
    app::MainState& s() { return form_->s; }
};

TEST_F(IndexWalkTest, DamagedLinesNameNoRecordAndAPartialLastLineIsNotALine) {
    const std::string good = indexLine("Film 2", 2);
    struct Case {
        std::string line;
        std::int64_t number;
        bool usable;
    };
    const Case cases[] = {
        {good, 2, true},
        {indexLine("Zero", 0), 0, false},
        {std::string(40, 'X') + "  abcde\r\n", 0, false},
        {indexLine("Past the end", 6), 6, false},
        {indexLine("Negative", -3), -3, false},
        {std::string(40, 'X') + "9999999\r\n", 9999999, false},
    };
    std::string index;
    for (const auto& c : cases) index += c.line;
    start(5, index + good.substr(0, 20));

    browse::IndexWalk walk(*form_);
    EXPECT_EQ(walk.lines(), 6);
    EXPECT_EQ(walk.records(), 5);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].line);
        walk.readLine(static_cast<std::int64_t>(i) + 1);
        EXPECT_EQ(s().IndexRec, cases[i].line);
        EXPECT_EQ(s().IndexRecNo, cases[i].number);
        EXPECT_EQ(walk.recordUsable(), cases[i].usable);
    }
    walk.readLine(7); // the partial line
    EXPECT_EQ(s().IndexRecNo, 0);
    EXPECT_FALSE(walk.recordUsable());
}

TEST_F(IndexWalkTest, OneBlankTitleIsPassedOverAndTheNextTakenWhateverItsTitle) {
    start(3, indexLine("", 1) + indexLine("", 2) + indexLine("Film 3", 3) + indexLine("", 1));
    browse::IndexWalk walk(*form_);
    s().IndexPos = 1;
    ASSERT_TRUE(walk.readLinePassingBlank());
    EXPECT_EQ(s().IndexPos, 2);
    EXPECT_EQ(s().IndexRecNo, 2);
    s().IndexPos = 3;
    ASSERT_TRUE(walk.readLinePassingBlank());
    EXPECT_EQ(s().IndexRecNo, 3);
    // A blank title on the last line: past the end, nothing read.
    s().IndexPos = 4;
    EXPECT_FALSE(walk.readLinePassingBlank());
    EXPECT_EQ(s().IndexPos, 5);
}

TEST_F(IndexWalkTest, LinesAndRecordsReadRightAcrossBlockEdges) {
    // Lines in reverse record order, so the walk jumps about the record file.
    constexpr int kFilms = 2500;
    std::string index;
    for (int n = kFilms; n >= 1; --n) index += indexLine("Film " + std::to_string(n), n);
    start(kFilms, index);

    browse::IndexWalk walk(*form_);
    for (std::int64_t line : {1, 1024, 1025, 2048, 2049, 2500, 3, 1500}) {
        SCOPED_TRACE(line);
        walk.readLine(line);
        const std::int64_t number = kFilms + 1 - line;
        EXPECT_EQ(s().IndexRecNo, number);
        EXPECT_EQ(walk.genre(), number % 3 == 0 ? "DR" : "CO");
        walk.loadRecord();
        EXPECT_EQ(s().RecBuf.field("Title").substr(0, 10), ("Film " + std::to_string(number) + "     ").substr(0, 10));
    }
}

TEST_F(IndexWalkTest, GenresReadInOnePassAreTheRecordsOwnAndTheWalkHoldsLittle) {
    // A file too large to keep, and enough genre tests that the walk reads
    // the genres of the whole file in one pass; the last record is cut after
    // the first byte of its genre.
    constexpr int kFilms = browse::IndexWalk::kKeptRecords + 2000;
    std::string index;
    for (int n = kFilms; n >= 1; --n) index += indexLine("Film " + std::to_string(n), n);
    start(kFilms, index);
    const std::size_t cut = (kFilms - 1) * records::kRecordLength + records::findField("Genre")->offset + 1;
    std::filesystem::resize_file(folder_.path() / "Movkem.Dat", cut);

    browse::IndexWalk walk(*form_);
    auto expected = [](std::int64_t number) {
        const std::string genre = number % 3 == 0 ? "DR" : "CO";
        return number == kFilms ? genre.substr(0, 1) + " " : genre;
    };
    for (std::int64_t line = 1; line <= kFilms; ++line) {
        walk.readLine(line);
        ASSERT_EQ(walk.genre(), expected(s().IndexRecNo)) << "record " << s().IndexRecNo;
    }
    walk.readLine(1);
    EXPECT_EQ(walk.genre(), expected(kFilms));
    // The lines of one block, a record and two bytes a film.
    EXPECT_GE(walk.bytesHeld(), 2u * kFilms);
    EXPECT_LT(walk.bytesHeld(), 2u * kFilms + 64u * 1024u);
}

TEST_F(IndexWalkTest, AWalkOverAHugeSparseFileHoldsNoMoreThanALineBlockAndARecord) {
    // Too many records for the one-pass genres: each is read on its own.
    constexpr std::int64_t kRecords = browse::FieldColumn::kMaxRecords + 1;
    std::string index;
    for (std::int64_t n = 1; n <= 2000; ++n) index += indexLine("Film", n * 4999); // spread over the file, up to 7 digits
    start(1, index);
    std::filesystem::resize_file(folder_.path() / "Movkem.Dat", kRecords * records::kRecordLength);

    browse::IndexWalk walk(*form_);
    ASSERT_EQ(walk.records(), kRecords);
    for (s().IndexPos = 1; walk.readLinePassingBlank(); ++s().IndexPos) {
        ASSERT_TRUE(walk.recordUsable());
        EXPECT_EQ(walk.genre(), std::string(2, '\0'));
        walk.loadRecord();
    }
    EXPECT_EQ(s().IndexPos, 2001);
    EXPECT_LT(walk.bytesHeld(), 128u * 1024u);
}

TEST(GenreMatchPos, TrimsAndUpperCasesTheCodeButNotTheFilter) {
    struct Case {
        const char* genre;
        const char* filter;
        std::size_t pos;
    };
    const Case cases[] = {
        {"DR", "DR", 1}, {"dr", "DR", 1}, {"AD", "D", 2}, {"DO", "D", 1}, {"CO", "D", 0},
        {"DR", " DR", 0}, {"DR", "", 1},  {"  ", "", 0},  {" D", "D", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(browse::GenreMatchPos(c.genre, c.filter), c.pos) << c.genre << "/" << c.filter;
}

} // namespace
