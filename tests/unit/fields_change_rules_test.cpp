// What the coded boxes make of a text written into them, with no pick list
// holding a choice: the person cannot type into these boxes (their lists
// take the focus), but the record display and other commands write them.
#include "fields_form_fixture.h"

#include <gtest/gtest.h>

using namespace fieldstest;

TEST(FieldChangeRules, TextWrittenIntoACodedBox) {
    struct Row {
        const char* what;
        const Mode* mode;
        const char* box;
        const char* field;
        const char* stored; // the field in RecBuf before the write
        const char* written;
        const char* shown;      // the box afterwards
        const char* storedNow;  // the field afterwards, as stored
    };
    const Row rows[] = {
        {"a capital V while editing becomes the word", &kEditing, "txtFormat", "Format", " ", "V", "VHS", "V"},
        {"a lower-case v is no format", &kEntering, "txtFormat", "Format", " ", "v", "v", " "},
        {"browsing, the stored code wins", &kBrowsing, "txtFormat", "Format", "L", "V", "Laser", "L"},
        {"browsing, the stored aspect wins", &kBrowsing, "txtLetter", "Letter", "P", "Foo", "Pan & Scan", "P"},
        {"browsing, a blank aspect shows one blank", &kBrowsing, "txtLetter", "Letter", " ", "Foo", " ", " "},
        {"an aspect word stores its code", &kEditing, "txtLetter", "Letter", " ", "TV 1.33:1", "TV 1.33:1", "T"},
        {"a lower-case rating stays as typed", &kEditing, "txtRating", "Rating", "R", "pg", "pg", "R    "},
        {"nothing typed stays in the CAV/CLV box", &kEditing, "txtCLV1", "CLV1", "CAV", "x", "CAV", "CAV"},
        {"a colour box keeps what is written", &kEditing, "txtColor1", "Color1", "Color", "Sepia", "Sepia", "Color "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        FieldsForm t;
        t.setMode(*row.mode);
        t.form.s.RecBuf.setField(row.field, row.stored);
        t.form.box(row.box).setText(row.written);
        EXPECT_EQ(t.form.box(row.box).text(), row.shown);
        EXPECT_EQ(t.form.s.RecBuf.field(row.field), row.storedNow);
    }
}

// A code the table does not hold names no genre: the name before it goes.
TEST(FieldChangeRules, GenreNameIsAKnownCodesNameElseBlank) {
    FieldsForm t;
    auto& code = t.form.box("txtGenre");
    auto& name = t.form.box("txtGenreList");
    code.setText("DR");
    EXPECT_EQ(name.text(), "Drama");
    code.setText("X");
    EXPECT_EQ(name.text(), std::string(16, ' '));
    code.setText("DR");
    code.setText("aa");
    EXPECT_EQ(name.text(), std::string(16, ' '));
    code.setText("  ");
    EXPECT_EQ(name.text(), std::string(16, ' '));
    code.setText("MU");
    EXPECT_EQ(name.text(), "Musicals");
    code.setText("");
    EXPECT_EQ(name.text(), std::string(16, ' '));
}
