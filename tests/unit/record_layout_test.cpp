// The record's byte layout and the leading-article rule of WriteRecord.
#include "records/CatalogRecord.h"
#include "records/TitleArticles.h"

#include <gtest/gtest.h>

using records::CatalogRecord;

// Each listed field is looked up by name and its width and offset are compared. EOL at 647 with
// width 2 ends the record at byte 649.
TEST(RecordLayout, FieldsFill649BytesAtTheirOffsets) {
    struct Row {
        const char* name;
        std::size_t width, offset;
    };
    const Row rows[] = {
        {"Title", 40, 0},       {"Director", 30, 40},  {"Star6", 30, 220},   {"Label", 15, 250},
        {"Format", 1, 265},     {"NumReel", 1, 266},   {"Genre", 2, 267},    {"Time", 3, 269},
        {"Year", 4, 272},       {"CassNo", 5, 276},    {"Letter", 1, 281},   {"CLV1", 3, 282},
        {"Color1", 6, 285},     {"Producer", 30, 291}, {"Written", 50, 351}, {"Sound", 15, 521},
        {"Awards", 60, 536},    {"Rating", 5, 596},    {"Package", 15, 601}, {"Purchase", 8, 616},
        {"Cost", 8, 624},       {"Ratings", 15, 632},  {"EOL", 2, 647},
    };
    for (const auto& r : rows) {
        // A name findField does not know gives nullptr; the ASSERT ends the test there rather than
        // dereference it.
        const auto* f = records::findField(r.name);
        ASSERT_NE(f, nullptr) << r.name;
        EXPECT_EQ(f->width, r.width) << r.name;
        EXPECT_EQ(f->offset, r.offset) << r.name;
    }
}

// setField cuts "DRAMA" to Genre's 2 bytes, giving "DR", and pads the 5-byte "B & W" to Color1's
// 6. The bytes outside the field, the closing CR LF among them, stay. blankFields empties the
// fields but keeps CR LF, and that is enough for isFree.
TEST(RecordLayout, SetFieldCutsOrPadsAndKeepsEveryOtherByte) {
    CatalogRecord rec;
    rec.setField("Genre", "DRAMA");
    rec.setField("Color1", "B & W");
    rec.setField("Title", "Vertigo");
    EXPECT_EQ(rec.field("Genre"), "DR");
    EXPECT_EQ(rec.field("Color1"), "B & W ");
    EXPECT_EQ(rec.bytes().size(), 649u);
    EXPECT_EQ(rec.bytes().substr(647), "\r\n");
    EXPECT_EQ(rec.bytes().substr(0, 40), "Vertigo" + std::string(33, ' '));
    EXPECT_FALSE(rec.isFree());
    rec.blankFields();
    EXPECT_TRUE(rec.isFree());
    EXPECT_EQ(rec.bytes().substr(647), "\r\n");
}

// A 5-byte source is padded to the full 649 bytes, so Title reads "Alien" plus 35 spaces to its
// width of 40.
TEST(RecordLayout, ShortBytesArePaddedToARecord) {
    CatalogRecord rec(std::string("Alien"));
    EXPECT_EQ(rec.bytes().size(), 649u);
    EXPECT_EQ(rec.field("Title"), "Alien" + std::string(35, ' '));
}

// New takes a slot only when no field holds anything: a film stored without
// a title keeps its place, whichever field it was saved with.
TEST(RecordLayout, FreeOnlyWhenEveryFieldIsBlank) {
    // 649 spaces with no CR LF at the end, as a slot past the end of a grown file reads.
    const std::string blanks(records::kRecordLength, ' ');
    struct Case {
        const char* what;
        CatalogRecord rec;
        bool free;
    };
    auto with = [](const char* field, const char* value) {
        CatalogRecord rec;
        rec.setField(field, value);
        return rec;
    };
    // Three blank forms count as free: the default record, all blanks, and a 300-byte cut record
    // padded out. A single filled field is not free, tried at the first field, the second, a
    // one-byte field and the last.
    const Case cases[] = {
        {"as Delete leaves it, CR LF at its end", CatalogRecord(), true},
        {"a slot the file grew past, blanks throughout", CatalogRecord(blanks), true},
        {"a cut last record of blanks", CatalogRecord(std::string(300, ' ')), true},
        {"a title only", with("Title", "Rebecca"), false},
        {"a director without a title", with("Director", "Alfred Hitchcock"), false},
        {"the format letter alone", with("Format", "L"), false},
        {"the last field alone", with("Ratings", "*"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.rec.isFree(), c.free) << c.what;
}

// Only "The", "A" or "An" at the very start moves, and only when written capitalised or in upper
// case. It also needs a space after it, so "Them" and "Anna" stay, unless it is the whole title,
// so "The" becomes ", The". A single article moves, which is why "The A Team" keeps its "A". Inner
// and trailing spaces stay in front of the comma. A leading space stops the move.
TEST(LeadingArticle, MovesOneArticleBehindTheTitle) {
    const std::string the36 = "The " + std::string(36, 'x');
    const std::string the35 = "The " + std::string(35, 'x');
    struct Case {
        std::string typed, stored;
    };
    const Case cases[] = {
        {"The Godfather", "Godfather, The"},
        {"A Man", "Man, A"},
        {"An American Tail", "American Tail, An"},
        {"AN AMERICAN TAIL", "AMERICAN TAIL, AN"},
        {"THE END", "END, THE"},
        {"the Godfather", "the Godfather"},
        {"Them", "Them"},
        {"Anna", "Anna"},
        {" The Godfather", " The Godfather"},
        {"The A Team", "A Team, The"},
        {"The Man  Who Knew", "Man  Who Knew, The"},
        {"The Godfather  ", "Godfather  , The"},
        {"The", ", The"},
        {"A", ", A"},
        {"Godfather, The", "Godfather, The"},
        {the36, std::string(36, 'x').substr(0, 36) + ", Th"},
        {the35, std::string(35, 'x') + ", The"},
    };
    for (const auto& c : cases) {
        std::string expected = c.stored;
        // The result is the 40-byte Title field. The36 gives 36 x's plus ", The", 41 bytes, cut to
        // end in ", Th"; the35 fits exactly.
        expected.resize(40, ' ');
        EXPECT_EQ(records::MoveLeadingArticle(c.typed), expected) << "typed: \"" << c.typed << "\"";
    }
}
