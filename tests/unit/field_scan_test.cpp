// The searches' field test and the block-wise scan of the record file.

#include "browse/FieldMatch.h"
#include "browse/RecordScan.h"
#include "platform/files/FileTable.h"
#include "temp_folder.h"
#include "file_faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// FieldPosition gives a 1-based position, or 0 when the term is absent. Only the field is trimmed
// and upper-cased: "  Anthony Mann    " becomes "ANTHONY MANN", so "MANN" is at 9, and " MANN",
// whose typed blank stays, is at 8.
TEST(FieldPosition, TrimsAndUpperCasesTheFieldButNotTheTerm) {
    struct Case {
        std::string field, term;
        int position;
    } cases[] = {
        {"  Anthony Mann    ", "MANN", 9},
        {"  Anthony Mann    ", " MANN", 8},  // a typed blank is kept
        {"Mannheim          ", " MANN", 0},  // and the field's own leading blanks are gone
        {"michael mann", "MANN", 9},
        {"Mann", "MANN ", 0},
        {"x", "", 1},                        // an empty term is in every field that is not blank
        {"      ", "", 0},
        {"\xe9mile Zola", "\xc9MILE", 1},    // accented letters upper-case alike on both sides
    };
    for (const auto& c : cases) EXPECT_EQ(browse::FieldPosition(c.field, c.term), c.position) << c.field << "|" << c.term;
}

// The whole trimmed field must equal the value, ignoring case. A longer value that only contains
// it fails on either side, and so does an all-blank field.
TEST(FieldEquals, WantsTheWholeTrimmedValue) {
    EXPECT_TRUE(browse::FieldEquals(" pg  ", "PG"));
    EXPECT_FALSE(browse::FieldEquals("PG-13", "PG"));
    EXPECT_FALSE(browse::FieldEquals("TV-PG", "PG"));
    EXPECT_FALSE(browse::FieldEquals("     ", "PG"));
}

// faults_ is declared before the folder and the file table, so it is built before them and
// destroyed after them.
class RecordScanTest : public ::testing::Test {
protected:
    unittest::FileFaults faults_;
protected:
    static constexpr std::size_t kLength = 10;
    // Records "r1", "r2", ... of kLength bytes each.
    void writeRecords(std::int64_t count) {
        std::string bytes;
        for (std::int64_t i = 1; i <= count; ++i) {
            std::string r = "r" + std::to_string(i);
            r.resize(kLength, ' ');
            bytes += r;
        }
        folder_.write("recs", bytes);
        ASSERT_TRUE(files_.openRandom(1, "recs", kLength));
    }
    unittest::TempFolder folder_{"reelkeep-scan-"};
    platform::FileTable files_{folder_.path().string()};
};

TEST_F(RecordScanTest, FindsHitsAcrossBlocksAndReadsPastTheEndAsBlanks) {
    // Two full blocks and five more records make the scan cross two block boundaries and end in a
    // part block.
    constexpr std::int64_t kBlock = browse::RecordScan::kBlockRecords;
    constexpr std::int64_t kRecords = 2 * kBlock + 5;
    writeRecords(kRecords);
    // Each block's first and last record, and the last record of the file.
    const std::vector<std::int64_t> wanted = {1, kBlock, kBlock + 1, 2 * kBlock, kRecords};
    // Blank records read past the end fail the 'r' test before stoll could see them.
    auto isWanted = [&](std::string_view record) {
        if (record[0] != 'r') return false;
        const std::int64_t n = std::stoll(std::string(record.substr(1)));
        return std::find(wanted.begin(), wanted.end(), n) != wanted.end();
    };
    // The scan runs three records past the file's end. find returns a number beyond that end once
    // no hit is left, which ends the loop along with a failed status.
    browse::RecordScan scan(files_, 1, kLength, 1, kRecords + 3);
    platform::FileStatus st;
    std::vector<std::int64_t> hits;
    for (std::int64_t n; (n = scan.find(isWanted, st)) <= kRecords + 3 && st;) {
        hits.push_back(n);
        EXPECT_EQ(scan.record().substr(0, 1), "r");
    }
    EXPECT_TRUE(st);
    EXPECT_EQ(hits, wanted);

    int blanks = 0;
    // The scan starts on the file's last real record, which is not blank. The && counts only
    // blanks, so the predicate is first true on the third blank, record kRecords + 3.
    browse::RecordScan pastEnd(files_, 1, kLength, kRecords, kRecords + 3);
    EXPECT_EQ(pastEnd.find([&](std::string_view r) { return r == std::string(kLength, ' ') && ++blanks == 3; }, st),
              kRecords + 3);
}

TEST_F(RecordScanTest, AFailedReadNamesTheRecordItStoppedAt) {
    writeRecords(5);
    // Every read fails, so the scan stops at its first record, 3, and reports it with a failed
    // status.
    faults_.set([](platform::disk::Call call, const std::string&) { return call == platform::disk::Call::Read; });
    browse::RecordScan scan(files_, 1, kLength, 3, 5);
    platform::FileStatus st;
    EXPECT_EQ(scan.find([](std::string_view) { return true; }, st), 3);
    EXPECT_FALSE(st);
}

} // namespace
