// ShowRecord straight after another record, as the views show their films:
// no box may keep a word of the record shown before.
#include "fields_form_fixture.h"

#include <gtest/gtest.h>

TEST(RecordDisplay, ARecordWithoutAnAspectDoesNotKeepThePreviousWord) {
    fieldstest::FieldsForm t;
    auto& f = t.form;
    t.app.raise([&] {
        f.s.RecBuf.setField("Title", "Alien");
        f.s.RecBuf.setField("Letter", "W");
        f.ShowRecord();
    });
    ASSERT_EQ(f.box("txtLetter").text(), "Wide Screen");
    t.app.raise([&] {
        f.s.RecBuf = records::CatalogRecord();
        f.s.RecBuf.setField("Title", "Heat");
        f.ShowRecord();
    });
    EXPECT_EQ(f.box("txtLetter").text(), " ");
    // Edit and Save store what the box shows: the blank, not "W".
    t.app.raise([&] {
        f.s.CurrentRecord = 1;
        f.cmdEdit_Click();
        f.cmdSave_Click();
    });
    std::string stored;
    ASSERT_TRUE(t.files.get(1, 1, stored));
    EXPECT_EQ(records::CatalogRecord(stored).field("Letter"), " ");
}
