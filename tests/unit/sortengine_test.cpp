#include "platform/sortengine/RecordSorter.h"
#include "platform/sortengine/SortEngine.h"
#include "platform/disk/PosixIo.h"
#include "platform/sortengine/SortStatement.h"
#include "records/CatalogRecord.h"
#include "kill_part_way.h"
#include "temp_folder.h"
#include "file_faults.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace sortengine;
namespace fs = std::filesystem;

namespace {

// The SortStatement texts as the sort runs hand them over.
const std::string kTitleStatement =
    "S(1,40,C,A) ALTSEQ(UPPER.ALT) OUTREC(1,40,Arrn,CRLF ) Include(1,40,C,GT,\"000000\") Record(649)";
std::string formatStatement(const char* letter) {
    return std::string("S(1,40,C,A) ALTSEQ(UPPER.ALT) OUTREC(1,40,Arrn,CRLF ) Include(266,1,C,EQ,\"") + letter +
           "\") Record(649) ";
}

std::string record(const std::string& title, const std::string& format) {
    records::CatalogRecord r;
    r.setField("Title", title);
    r.setField("Format", format);
    return r.bytes();
}
const std::string kFree = records::CatalogRecord().bytes();

// One index line: the title as stored, the record number, CR LF.
std::string line(const std::string& title, int number) {
    std::string digits = std::to_string(number);
    std::string out = title;
    out.resize(40, ' ');
    return out + std::string(7 - digits.size(), '0') + digits + "\r\n";
}

class SortEngineTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return folder_.path(name); }
    void write(const std::string& name, const std::string& bytes) const { folder_.write(name, bytes); }
    std::string read(const std::string& name) const { return folder_.read(name); }
    SortOutcome sort(const std::string& statement, unittest::FaultRule fault = {}, const std::string& out = "Out.Dat") {
        count_ = -1;
        rc_ = -1;
        unittest::FileFaults faults;
        faults.set(std::move(fault));
        return s_1mains(path("Movkem.Dat"), path(out), statement, count_, rc_);
    }

    unittest::TempFolder folder_{"reelkeep-sortengine-"};
    std::int32_t count_ = -1, rc_ = -1;
};

TEST_F(SortEngineTest, EachPassKeepsItsRecordsInCaseBlindTitleOrder) {
    const std::vector<std::string> slots = {
        record("Zorro", "V"),           // 1
        kFree,                          // 2
        record("(Foo", "D"),            // 3: below "0", so in no title index
        record("abc", "L"),             // 4
        record("ABC", "D"),             // 5
        record("Matrix, The", "d"),     // 6: a small format letter is no format
        record("Alien", ""),            // 7: no format at all
        record("ABC", "V"),             // 8: equal to 5, so after it
        record("'Round Midnight", "V"), // 9
        record("007 Spectre", "L"),     // 10
        record("000000", "D"),          // 11: equal to the filter, not above it
    };
    std::string file;
    for (const auto& s : slots) file += s;
    write("Movkem.Dat", file);

    struct Case {
        std::string statement;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {kTitleStatement,
         {line("007 Spectre", 10), line("abc", 4), line("ABC", 5), line("ABC", 8), line("Alien", 7),
          line("Matrix, The", 6), line("Zorro", 1)}},
        {formatStatement("D"), {line("(Foo", 3), line("000000", 11), line("ABC", 5)}},
        {formatStatement("L"), {line("007 Spectre", 10), line("abc", 4)}},
        {formatStatement("V"), {line("'Round Midnight", 9), line("ABC", 8), line("Zorro", 1)}},
        // Descending keeps equal titles in record order too.
        {"S(1,40,C,D) ALTSEQ(UPPER.ALT) OUTREC(1,40,Arrn,CRLF) Include(266,1,C,NE,\" \") Record(649)",
         {line("Zorro", 1), line("Matrix, The", 6), line("abc", 4), line("ABC", 5), line("ABC", 8),
          line("007 Spectre", 10), line("000000", 11), line("(Foo", 3), line("'Round Midnight", 9)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        const auto outcome = sort(c.statement);
        EXPECT_EQ(outcome.rc, ReturnCode::Ok) << outcome.message;
        EXPECT_EQ(rc_, 0);
        EXPECT_EQ(count_, static_cast<std::int32_t>(c.lines.size()));
        std::string expected;
        for (const auto& l : c.lines) expected += l;
        EXPECT_EQ(read("Out.Dat"), expected);
    }
}

TEST_F(SortEngineTest, FreeSlotsOnlyGiveEmptyOutputs) {
    write("Movkem.Dat", kFree + kFree + kFree);
    for (const auto& statement : {kTitleStatement, formatStatement("D"), formatStatement("L"), formatStatement("V")}) {
        write("Out.Dat", line("Stale", 1));
        sort(statement);
        EXPECT_EQ(rc_, 0);
        EXPECT_EQ(count_, 0);
        EXPECT_EQ(read("Out.Dat"), "");
    }
}

// The new index replaces the old one whole: a reader that has the old one
// open goes on reading all of it, and the name then holds all of the new one.
TEST_F(SortEngineTest, ReplacesTheOutputWholeBesideAReaderOfTheOldOne) {
    write("Movkem.Dat", record("Beta", "V") + record("alpha", "V"));
    const std::string old = line("Stale", 1) + line("Stale", 2) + line("Stale", 3);
    write("Out.Dat", old);
    const int held = ::open(path("Out.Dat").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);

    sort(formatStatement("V"));
    std::string seen(old.size(), '\0');
    EXPECT_EQ(::pread(held, seen.data(), seen.size(), 0), static_cast<ssize_t>(old.size()));
    ::close(held);
    EXPECT_EQ(seen, old);
    EXPECT_EQ(read("Out.Dat"), line("alpha", 2) + line("Beta", 1));
    for (const auto& entry : fs::directory_iterator(folder_.path()))
        EXPECT_TRUE(entry.path().filename() == "Movkem.Dat" || entry.path().filename() == "Out.Dat") << entry.path();
}

// A sort killed at any moment leaves the old index or the new one, never a
// part of either; the next run's sort clears away what they left.
TEST_F(SortEngineTest, AKilledSortLeavesTheOldOutputOrTheNew) {
    std::mt19937 random(11);
    std::string catalogue;
    for (int i = 0; i < 20000; ++i) catalogue += record("Film " + std::to_string(random() % 100000), "V");
    write("Movkem.Dat", catalogue);
    // Timed under another name: the first sort of a run into a name clears
    // what killed sorts left there, and that is to be the last one here.
    const auto began = std::chrono::steady_clock::now();
    sort(kTitleStatement, {}, "Timing.Dat");
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
    const std::string sorted = read("Timing.Dat");
    fs::remove(path("Timing.Dat"));
    ASSERT_EQ(sorted.size(), 20000u * 49);
    const std::string old = line("Stale", 1);

    int killedPartWay = 0;
    for (int kill = 0; kill < 30; ++kill) {
        write("Out.Dat", old);
        const int killed = unittest::killPartWay(
            [&] {
                std::int32_t count = 0, rc = 0;
                s_1mains(path("Movkem.Dat"), path("Out.Dat"), kTitleStatement, count, rc);
            },
            took, random);
        ASSERT_GE(killed, 0);
        killedPartWay += killed;
        const std::string after = read("Out.Dat");
        ASSERT_TRUE(after == old || after == sorted) << "kill " << kill << ": " << after.size() << " bytes";
    }
    EXPECT_GT(killedPartWay, 0);

    // The next sort clears away what the killed ones left half written.
    sort(kTitleStatement);
    EXPECT_EQ(read("Out.Dat"), sorted);
    for (const auto& entry : fs::directory_iterator(folder_.path()))
        EXPECT_TRUE(entry.path().filename() == "Movkem.Dat" || entry.path().filename() == "Out.Dat") << entry.path();
}

// An output that is a link is replaced by the run, whether it ends whole or
// fails (a folder in place of the records): the file it points to is never
// written, not even emptied.
TEST_F(SortEngineTest, ALinkedOutputIsReplacedAndItsTargetLeftAlone) {
    unittest::TempFolder outside{"reelkeep-outside-"};
    outside.write("Index.Dat", line("Elsewhere", 1));
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed run" : "whole run");
        fs::remove_all(path("Movkem.Dat"));
        if (fails) fs::create_directory(path("Movkem.Dat"));
        else write("Movkem.Dat", record("Alien", "V"));
        fs::remove(path("Out.Dat"));
        fs::create_symlink(outside.path() / "Index.Dat", path("Out.Dat"));
        const auto outcome = sort(kTitleStatement);
        EXPECT_EQ(outcome.rc, fails ? ReturnCode::InputUnreadable : ReturnCode::Ok);
        EXPECT_EQ(outside.read("Index.Dat"), line("Elsewhere", 1));
        EXPECT_FALSE(fs::is_symlink(path("Out.Dat")));
        EXPECT_EQ(read("Out.Dat"), fails ? "" : line("Alien", 1));
    }
}

// A flush or a rename that fails at the system call keeps the old index
// whole: the run fails, and not even the emptying after it gets through.
TEST_F(SortEngineTest, AFailingFlushOrRenameKeepsTheOldOutput) {
    using platform::disk::Call;
    write("Movkem.Dat", record("Alien", "V"));
    for (Call failing : {Call::Sync, Call::Rename}) {
        write("Out.Dat", line("Stale", 1));
        const auto outcome = [&] {
            const platform::disk::SeamScope seam([&](Call call, const std::string&) { return call == failing ? EIO : 0; });
            return sort(kTitleStatement);
        }();
        EXPECT_EQ(outcome.rc, ReturnCode::OutputUnwritable);
        EXPECT_EQ(outcome.message, "Cannot write \"" + path("Out.Dat") + "\": Input/output error");
        EXPECT_EQ(read("Out.Dat"), line("Stale", 1));
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 2);
    }
}

// Only regular files: a pipe in place of the input or the output fails at
// once (nothing waits on its other end) and the pipe stays as it was.
TEST_F(SortEngineTest, APipeOrADeviceIsNoFileOfTheSort) {
    write("Movkem.Dat", record("Alien", "V"));
    ASSERT_EQ(::mkfifo(path("Pipe.Dat").c_str(), 0666), 0);
    auto outcome = sort(kTitleStatement, {}, "Pipe.Dat");
    EXPECT_EQ(outcome.rc, ReturnCode::OutputUnwritable);
    EXPECT_EQ(outcome.message, "Cannot write \"" + path("Pipe.Dat") + "\": Not a regular file");
    EXPECT_TRUE(fs::is_fifo(path("Pipe.Dat")));

    count_ = rc_ = -1;
    outcome = s_1mains(path("Pipe.Dat"), path("Out.Dat"), kTitleStatement, count_, rc_);
    EXPECT_EQ(outcome.rc, ReturnCode::InputUnreadable);
    EXPECT_EQ(outcome.message, "Cannot open \"" + path("Pipe.Dat") + "\": Not a regular file");
    outcome = s_1mains("/dev/zero", path("Out.Dat"), kTitleStatement, count_, rc_);
    EXPECT_EQ(outcome.rc, ReturnCode::InputUnreadable);
    EXPECT_EQ(count_, 0);
}

// Many equal and case-blind-equal titles: every neighbouring pair is in
// order, ties by record number, and a second run gives the same bytes.
TEST_F(SortEngineTest, OrderIsTotalAndRunsRepeatByteForByte) {
    const char* titles[] = {"Casablanca", "CASABLANCA", "casablanca", "Vertigo", "vertigo", "Jaws", "Alien", "Heat"};
    const char* formats[] = {"D", "L", "V", ""};
    std::mt19937 random(7);
    std::string file;
    for (int i = 0; i < 3000; ++i) file += record(titles[random() % 8], formats[random() % 4]);
    write("Movkem.Dat", file);

    sort(kTitleStatement);
    const std::string first = read("Out.Dat");
    ASSERT_EQ(first.size(), 3000u * 49);
    const auto& weight = FindCollatingTable("UPPER.ALT")->weight;
    auto key = [&](std::size_t n) {
        std::string k = first.substr(n * 49, 40);
        for (char& c : k) c = static_cast<char>(weight[static_cast<unsigned char>(c)]);
        return k;
    };
    for (std::size_t n = 1; n < 3000; ++n) {
        const auto a = key(n - 1), b = key(n);
        ASSERT_LE(a, b) << "line " << n;
        if (a == b) {
            ASSERT_LT(first.substr((n - 1) * 49 + 40, 7), first.substr(n * 49 + 40, 7)) << "line " << n;
        }
    }
    sort(kTitleStatement);
    EXPECT_EQ(read("Out.Dat"), first);
}

// The record file reads a cut-off last record with blanks after its end,
// and so does the engine.
TEST_F(SortEngineTest, PartialLastRecordReadsAsBlankPadded) {
    write("Movkem.Dat", record("Zulu", "V") + record("Brazil", "V").substr(0, 30));
    sort(kTitleStatement);
    EXPECT_EQ(count_, 2);
    EXPECT_EQ(read("Out.Dat"), line("Brazil", 2) + line("Zulu", 1));
    sort(formatStatement("V"));
    EXPECT_EQ(read("Out.Dat"), line("Zulu", 1));
}

// Windows-1252 letters above 0x7F sort blind to case as well; the lines keep
// the bytes as stored.
TEST_F(SortEngineTest, HighBytesSortCaseBlindAndStayAsStored) {
    write("Movkem.Dat", record("\xE9t\xE9", "D") + record("Zebra", "D") + record("\xC9T\xC9", "D") +
                            record("\xC7" "a", "D") + record("\xFFy", "D") + record("\x80uro", "D"));
    sort(formatStatement("D"));
    // Z 0x5A < Euro sign 0x80 < Y-diaeresis 0x9F < C-cedilla 0xC7 < E-acute 0xC9.
    EXPECT_EQ(read("Out.Dat"), line("Zebra", 2) + line("\x80uro", 6) + line("\xFFy", 5) + line("\xC7" "a", 4) +
                                   line("\xE9t\xE9", 1) + line("\xC9T\xC9", 3));
    sort(kTitleStatement);
    EXPECT_EQ(count_, 6);
}

TEST_F(SortEngineTest, FailuresLeaveNoLineAndNoCount) {
    const std::string catalogue = record("Alien", "V");
    struct Case {
        const char* name;
        std::string statement;
        bool removeInput;
        unittest::FaultRule fault;
        std::string output;
        ReturnCode rc;
    };
    const Case cases[] = {
        {"bad sort statement", "S(1,40,C,A) Record(649", false, {}, "Out.Dat", ReturnCode::Syntax},
        {"missing input", kTitleStatement, true, {}, "Out.Dat", ReturnCode::InputUnreadable},
        {"unreadable input", kTitleStatement, false,
         [](platform::disk::Call call, const std::string& name) {
             return call == platform::disk::Call::Read && name == "Movkem.Dat";
         },
         "Out.Dat", ReturnCode::InputUnreadable},
        {"full disk", kTitleStatement, false,
         [](platform::disk::Call call, const std::string& name) {
             return call == platform::disk::Call::Write && name == "Out.Dat";
         },
         "Out.Dat", ReturnCode::OutputUnwritable},
        {"output folder missing", kTitleStatement, false, {}, "NoSuchFolder/Out.Dat", ReturnCode::OutputUnwritable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.removeInput) {
            fs::remove(path("Movkem.Dat"));
        } else {
            write("Movkem.Dat", catalogue);
        }
        write("Out.Dat", line("Stale", 1));
        const auto outcome = sort(c.statement, c.fault, c.output);
        EXPECT_EQ(outcome.rc, c.rc);
        EXPECT_EQ(rc_, code(c.rc));
        EXPECT_EQ(count_, 0);
        EXPECT_FALSE(outcome.message.empty());
        if (c.output == "Out.Dat") {
            EXPECT_EQ(read("Out.Dat"), "");
        }
    }

    // Asked to write over its own input, it refuses and keeps the records.
    write("Movkem.Dat", catalogue);
    const auto outcome = sort("S(1,40,C,A) Record(649", {}, "Movkem.Dat");
    EXPECT_EQ(outcome.rc, ReturnCode::OutputUnwritable);
    EXPECT_EQ(count_, 0);
    EXPECT_EQ(read("Movkem.Dat"), catalogue);
}

TEST(SortStatementTest, ReadsTheRunsSortStatements) {
    const auto title = ParseSortStatement(kTitleStatement);
    ASSERT_TRUE(title.statement) << title.error;
    EXPECT_EQ(title.statement->keys, (std::vector<SortKey>{{{0, 40}, false}}));
    EXPECT_EQ(title.statement->table, FindCollatingTable("UPPER.ALT"));
    EXPECT_EQ(title.statement->out, (std::vector<OutItem>{{OutItem::Kind::Bytes, {0, 40}},
                                                      {OutItem::Kind::RecordNumber, {}},
                                                      {OutItem::Kind::LineEnd, {}}}));
    EXPECT_EQ(title.statement->include, (Condition{{0, 40}, Compare::GT, "000000" + std::string(34, ' ')}));
    EXPECT_EQ(title.statement->recordLength, 649u);
    EXPECT_EQ(title.statement->lineWidth(), 49u);

    const auto dvd = ParseSortStatement(formatStatement("D"));
    ASSERT_TRUE(dvd.statement) << dvd.error;
    EXPECT_EQ(dvd.statement->include, (Condition{{265, 1}, Compare::EQ, "D"}));

    const auto lower = ParseSortStatement("s(1,40,c,a) altseq(upper.alt) include(1,1,c,le,\"M\") record(649)");
    ASSERT_TRUE(lower.statement) << lower.error;
    EXPECT_EQ(lower.statement->out, (std::vector<OutItem>{{OutItem::Kind::Bytes, {0, 649}}}));
}

TEST(SortStatementTest, SaysWhatItCannotRead) {
    const std::string key = "S(1,40,C,A) ";
    const struct {
        std::string statement;
        ReturnCode rc;
    } cases[] = {
        {"", ReturnCode::MissingClause},
        {"S(1,40,C,A)", ReturnCode::MissingClause},
        {"Record(649)", ReturnCode::MissingClause},
        {key + "Record(649) Record(649)", ReturnCode::RepeatedClause},
        {key + "Sort(1) Record(649)", ReturnCode::UnknownClause},
        {"S(1,40,C,A Record(649)", ReturnCode::Syntax},
        {key + "Record(649", ReturnCode::Syntax},
        {key + "42 Record(649)", ReturnCode::Syntax},
        {key + "Record 649", ReturnCode::Syntax},
        {"S(1,40,Z,A) Record(649)", ReturnCode::BadSortKey},
        {"S(1,40,C,X) Record(649)", ReturnCode::BadSortKey},
        {"S(0,40,C,A) Record(649)", ReturnCode::BadSortKey},
        {"S(1,40,C) Record(649)", ReturnCode::BadSortKey},
        {"S(,,,) Record(649)", ReturnCode::BadSortKey},
        {key + "ALTSEQ(LOWER.ALT) Record(649)", ReturnCode::UnknownTable},
        {key + "OUTREC(1,40,Brrn) Record(649)", ReturnCode::BadOutrec},
        {key + "OUTREC(1) Record(649)", ReturnCode::BadOutrec},
        {key + "OUTREC() Record(649)", ReturnCode::BadOutrec},
        {key + "Include(266,1,C,XX,\"D\") Record(649)", ReturnCode::BadInclude},
        {key + "Include(266,1,C,EQ,D) Record(649)", ReturnCode::BadInclude},
        {key + "Include(266,1,C,EQ,\"DD\") Record(649)", ReturnCode::BadInclude},
        {key + "Include(266,1,C,EQ,\"D\" x) Record(649)", ReturnCode::Syntax},
        {key + "Include(266,1,C,EQ,\"D) Record(649)", ReturnCode::Syntax},
        {key + "Record(0)", ReturnCode::BadRecordLength},
        {key + "Record(65536)", ReturnCode::BadRecordLength},
        {key + "Record(-1)", ReturnCode::BadRecordLength},
        {key + "Record(30)", ReturnCode::FieldOutsideRecord},
        {key + "Include(649,2,C,EQ,\"D\") Record(649)", ReturnCode::FieldOutsideRecord},
        {key + "OUTREC(601,50,CRLF) Record(649)", ReturnCode::FieldOutsideRecord},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseSortStatement(c.statement);
        EXPECT_EQ(parsed.rc, c.rc) << c.statement << ": " << parsed.error;
        EXPECT_FALSE(parsed.statement) << c.statement;
        EXPECT_FALSE(parsed.error.empty()) << c.statement;
    }
}

// The record number has 7 digits; a record beyond 9,999,999 cannot be
// listed, and the engine says so instead of writing a wrong number.
TEST(RecordSorterTest, RefusesARecordNumberWiderThanItsField) {
    const auto parsed = ParseSortStatement(kTitleStatement);
    ASSERT_TRUE(parsed.statement);
    RecordSorter sorter(*parsed.statement);
    const std::string r = record("Alien", "V");
    EXPECT_TRUE(sorter.offer(r.data(), 9'999'999));
    EXPECT_FALSE(sorter.offer(r.data(), 10'000'000));
    EXPECT_TRUE(sorter.offer(kFree.data(), 10'000'001)); // not kept, so no number is written
    EXPECT_EQ(sorter.count(), 1u);
}

} // namespace
