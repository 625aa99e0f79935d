// The thirteen field searches, one row per kind: each asks with its own
// prompt and title under its own heading, finds a lower-case text in a
// mixed-case field, names the hit in its caption, goes on with Match to the
// last record and then to its end message, and names a text it cannot find.

#include "main_window_fixture.h"
#include "param_name.h"
#include "platform/forms/MenuItem.h"
#include "records/CatalogRecord.h"

#include <gtest/gtest.h>

#include <string>

using platform::MsgResult;

namespace {

// Right-pads with blanks, or cuts a longer text, to width. kValue's 13 characters padded to 40 get
// 27 trailing blanks.
std::string pad(const std::string& text, std::size_t width) {
    std::string out = text;
    out.resize(width, ' ');
    return out;
}

const std::string kValue = "Ann MacKenzie"; // what records 2 and 3 hold in the field
// Typed in lower case against the stored mixed case, so a hit shows that the search ignores case.
const std::string kTyped = "mack";

// One row per search kind. menu opens it, word is what LastSearchKind then holds, and the
// remaining strings are the exact texts and titles the dialogs and heading must show.
struct KindCase {
    const char* menu;
    const char* word;
    const char* field;        // the field records 2 and 3 hold the text in
    std::string value, typed; // stored, typed
    std::string prompt, inputTitle, heading, hitCaption, endTitle, notFoundText, notFoundTitle;
};

// The not-found wording most kinds share, trailing blank included. Title, without the blank after
// "for", and Star, with "qqq" in lower case and title "STAR 1 SEARCH", have their own.
const std::string kNotFound = "The search for \"QQQ\" was not found. ";

// For Cinema and Art the hit caption is the same text as the heading, so those rows check that the
// heading stays as it was on a hit.
const KindCase kKindCases[] = {
    {"mnuFindTitle", "Title", "Title", kValue, kTyped, "Enter Title. To Search: ", "Search For Title",
     "    Viewing Files by Title", "    Viewing Title  - " + pad(kValue, 40), "TITLE SEARCH",
     "The search for\"QQQ\" was not found.", "TITLE SEARCH"},
    {"mnuFindDirector", "Director", "Director", kValue, kTyped, "Enter Director. To Search: ", "Search For Director",
     "    Viewing Files by Director", " Viewing Files for Director " + pad(kValue, 30), "DIRECTOR SEARCH", kNotFound,
     "DIRECTOR SEARCH"},
    {"mnuFindStar", "Star", "Star4", kValue, kTyped, "Enter Star To Search: ", "Search For Star",
     "    Viewing Files by Stars", "Viewing Files For  " + pad(kValue, 30), "STAR  SEARCH",
     "The search for \"qqq\" was not found.", "STAR 1 SEARCH"},
    {"mnuProducer", "Producer", "Producer", kValue, kTyped, "Enter Producer To Search: ", "Search For Producer",
     "    Viewing Files by Producers", " Produced  By " + pad(kValue, 30), "PRODUCER SEARCH", kNotFound,
     "PRODUCER SEARCH"},
    {"mnuCinema", "Cinema", "Cinematographer", kValue, kTyped, "Enter Cinematographer To Search: ",
     "Search For Cinematographer", "    Viewing Files by Cinematographers", "    Viewing Files by Cinematographers",
     "CINEMATOGRAPHER SEARCH", kNotFound, "CINEMATOGRAPHER SEARCH"},
    {"mnuWriter", "Writer", "Written", kValue, kTyped, "Enter Writer To Search: ", "Search For Writer",
     "    Viewing Files by Writer", " Written by " + kValue, "WRITER SEARCH", kNotFound, "WRITER SEARCH"},
    {"mnuMusic", "Music", "Music", kValue, kTyped, "Enter Music Composer To Search: ", "Search For Music Composer",
     "    Viewing Files by Music Composer", "   Music Composed By " + pad(kValue, 30), "MUSIC COMPOSER SEARCH",
     kNotFound, "MUSIC COMPOSER SEARCH"},
    {"mnuArt", "Art", "SetDirection", kValue, kTyped, "Enter Art Director To Search: ", "Search Art Director",
     "    Viewing Files by Art Direction", "    Viewing Files by Art Direction", "ART DIRECTION SEARCH", kNotFound,
     "ART DIRECTOR SEARCH"},
    {"mnuDance", "Dance", "Choreography", kValue, kTyped, "Enter Choreographer To Search: ",
     "Search For Choreographer", "    Viewing Files by Choreograher", "Choreography By " + pad(kValue, 30),
     "CHOREOGRAPHER SEARCH", kNotFound, "CHOREOGRAPHER SEARCH"},
    {"mnuCostume", "Costume", "Costume", kValue, kTyped, "Enter Costume Designer To Search: ",
     "Search For Costume Designer", "    Viewing Files by Costume Designer ",
     " Viewing For Costume Designer " + pad(kValue, 30), "COSTUME DESIGNER SEARCH", kNotFound,
     "COSTUME DESIGNER SEARCH"},
    {"mnuAwards", "Awards", "Awards", kValue, kTyped, "Enter Awards To Search: ", "Search For Awards",
     "    Viewing Files by Awards and Nominations", " Awards/Notes " + pad(kValue, 60), "AWARDS SEARCH", kNotFound,
     "AWARDS SEARCH"},
    {"mnuMPAA", "MPAA", "Rating", "TV-PG", "tv-pg", "Enter Ratings To Search: ", "Search For MPAA or TV Ratings",
     "    Viewing Files by MPAA Or TV Ratings", "TV Rating is  TV-PG", "MPAA RATINGS SEARCH", kNotFound,
     "MPAA RATINGS SEARCH"},
    {"mnuSound", "Sound", "Sound", kValue, kTyped, "Enter Sound To Search: \n\rTHX Dolby Etc.", "Search For Sound",
     "    Viewing Files by Sound", "Viewing Sound Recording in " + kValue, "SOUND RECORDING SEARCH", kNotFound,
     "SOUND RECORDING SEARCH"},
};

// Record 1, "First", never gets the searched field, so a search from it must skip it and land on
// record 2. Records 2 and 3 both hold the value, which gives Match one more hit before the end.
class FieldSearchKinds : public MainWindowTest, public ::testing::WithParamInterface<KindCase> {
protected:
    void SetUp() override {
        const KindCase& k = GetParam();
        std::string bytes;
        for (const char* title : {"First", "Second", "Third"}) {
            records::CatalogRecord r;
            r.setField("Title", title);
            if (std::string(title) != "First") r.setField(k.field, k.value);
            bytes += r.bytes();
        }
        writeFile("Movkem.Dat", bytes);
        start();
        // The heading behind each input box, as the person sees it.
        dialogs.onShow = [this](const platform::ShownDialog& d) {
            // Taken when the input box appears, before the search's hit replaces the heading with
            // its caption.
            if (d.kind == platform::ShownDialog::Kind::Input) headAtInput = caption("lblHead");
        };
    }

    std::string caption(const char* name) { return main().control(name).caption(); }
    void menu(const char* name) { app().userMenu(main().menu(name)); }
    void click(const char* name) { app().userClick(main().control(name)); }
    // Reads the last dialog without checking that one was shown, so callers first assert that the
    // list is not empty.
    const platform::ShownDialog& lastShown() { return dialogs.shown().back(); }

    std::string headAtInput;
};

TEST_P(FieldSearchKinds, AsksFindsGoesOnToTheEndAndNamesWhatItCannotFind) {
    const KindCase& k = GetParam();

    // The answer is queued before the menu runs, so the input box it opens takes it at once.
    dialogs.queueInput(k.typed);
    menu(k.menu);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(lastShown().text, k.prompt);
    EXPECT_EQ(lastShown().title, k.inputTitle);
    EXPECT_EQ(headAtInput, k.heading);
    // The first hit is record 2, because record 1 has nothing in the field.
    EXPECT_EQ(var("CurrentRecord"), "2");
    EXPECT_EQ(caption("lblHead"), k.hitCaption);
    EXPECT_EQ(var("LastSearchKind"), k.word);

    // Match goes on from the hit to record 3 under the same caption, since the search kind is
    // still remembered.
    click("cmdMatch");
    EXPECT_EQ(var("CurrentRecord"), "3");
    EXPECT_EQ(caption("lblHead"), k.hitCaption);

    // No record is left after 3. The third Match beeps once and shows an exclamation "End of
    // file!" under the kind's own title, answered by the queued Ok. It then goes back to record 1
    // and forgets the kind, so a further Match has nothing to continue.
    dialogs.queueMsg(MsgResult::Ok);
    click("cmdMatch");
    EXPECT_EQ(dialogs.beeps(), 1);
    EXPECT_EQ(lastShown().text, "End of file!");
    EXPECT_EQ(lastShown().title, k.endTitle);
    EXPECT_EQ(lastShown().icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(var("CurrentRecord"), "1");
    EXPECT_EQ(var("LastSearchKind"), "");

    // A text no record holds. Both the input and the not-found message are answered in advance,
    // and the view must stay on record 1, "First".
    dialogs.queueInput("qqq");
    dialogs.queueMsg(MsgResult::Ok);
    menu(k.menu);
    EXPECT_EQ(lastShown().text, k.notFoundText);
    EXPECT_EQ(lastShown().title, k.notFoundTitle);
    EXPECT_EQ(var("CurrentRecord"), "1");
    EXPECT_EQ(main().control("txtTitle").text(), "First");
    // Each dialog the test caused found a queued answer, so none was left waiting.
    for (const auto& shown : dialogs.shown()) EXPECT_FALSE(shown.unanswered) << shown.text;
}

// Each instance is named after its row's word, so a failing kind shows by name.
INSTANTIATE_TEST_SUITE_P(EveryKind, FieldSearchKinds, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return unittest::paramName(info.param.word); });

} // namespace
