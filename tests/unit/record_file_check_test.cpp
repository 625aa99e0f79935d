// What start-up makes of a record file's length and first record: how many
// records it counts, and which files open read-only.
#include "records/RecordFileCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using records::CheckRecordFile;
// A whole record is 649 bytes: 647 bytes of fields and a two-byte line end.
constexpr std::int64_t kLength = 649;

// The title is padded with spaces to 647 bytes and `end` is appended, so the default CR LF makes
// exactly one 649-byte record.
std::string film(const std::string& title, const char* end = "\r\n") {
    std::string r = title;
    r.resize(647, ' ');
    return r + end;
}

// The count rounds a cut last record up. 649 + 100 bytes is 2 records, and 10 bytes is 1, each
// with a "no whole number" problem. 10,000,001 records goes past the catalogue's limit. 2^31
// records checks that the count and the length hold values beyond 32 bits.
TEST(RecordFileCheck, CountsEveryRecordAndNamesWhatIsNotACatalogue) {
    struct Case {
        const char* name;
        std::int64_t length;
        std::string first;
        std::int64_t records;
        const char* problemHas; // nullptr: sound
    };
    // A first record of 649 blanks has no CR LF, yet the free-slot case expects no problem; the
    // empty file expects 0 records with it.
    const std::string blanks(649, ' ');
    const Case cases[] = {
        {"empty file", 0, blanks, 0, nullptr},
        {"one film", kLength, film("Heat"), 1, nullptr},
        {"many films", 3 * kLength, film("Heat"), 3, nullptr},
        {"a free slot the file grew by comes first", 2 * kLength, blanks, 2, nullptr},
        {"line ends LF alone", 2 * kLength, film("Heat", "\n") + "A", 2, "does not end in CR LF"},
        {"cut last record, short", kLength + 100, film("Heat"), 2, "is no whole number"},
        {"cut last record, long", 2 * kLength - 1, film("Heat"), 2, "is no whole number"},
        {"cut first record", 10, film("Heat"), 1, "(10 bytes) is no whole number"},
        {"as many films as a catalogue holds", 10'000'000 * kLength, film("Heat"), 10'000'000, nullptr},
        {"one more", 10'000'001 * kLength, film("Heat"), 10'000'001, "10000001 records, more than the 10000000"},
        {"2^31 records", 2'147'483'648 * kLength, film("Heat"), 2'147'483'648, "2147483648 records"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shape = CheckRecordFile(c.length, c.first);
        EXPECT_EQ(shape.records, c.records);
        if (c.problemHas) {
            // Only a fragment of the problem text is required. The full text is streamed so a
            // mismatch shows it.
            EXPECT_NE(shape.problem.find(c.problemHas), std::string::npos) << shape.problem;
        } else {
            EXPECT_EQ(shape.problem, "");
        }
    }
}

} // namespace
