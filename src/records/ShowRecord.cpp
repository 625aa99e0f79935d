// ShowRecord: puts RecBuf on the window, with the caption and head label of
// the view that is up, and applies the pending correction of RecordCount.
#include "app/MainForm.h"
#include "records/RecordBoxes.h"

#include "platform/text/VbText.h"

#include <array>
#include <optional>

namespace app {
using namespace records;

namespace {
struct ViewText {
    std::string_view view;
    std::string_view suffix;
    std::optional<std::string_view> head;
};
// Captions and heads by view word; "Genre" builds its head from the genre
// name on the window.
constexpr std::array<ViewText, 6> kViewTexts{{
    {"", "      Title Non Sorted", std::nullopt},
    {"Title", "      Title Sorted All Formats", "Viewing All Titles Alphabetically"},
    {"DVD", "        DVD  Sorted", "Viewing All DVD Titles Alphabetically"},
    {"VHS", "        VHS  Sorted", "Viewing All VHS Titles Alphabetically"},
    {"Laser", "      Laser Sorted", "Viewing All Laser Titles Alphabetically"},
    {"Genre", "      Genre Sorted", std::nullopt},
}};

} // namespace

std::string NewRecordHint() {
    return "To write a new record click \"New\" button or ALT \"W\"";
}

void MainForm::ShowViewTexts() {
    for (const auto& v : kViewTexts) {
        if (v.view != s.ViewMode) continue;
        w.setCaption("Reelkeep Vantor Record " + platform::Str(s.CurrentRecord) + "/" +
                     platform::Str(s.RecordCount) + std::string(v.suffix));
        if (v.head) ctl("lblHead").setCaption(std::string(*v.head));
        if (v.view == "Genre")
            ctl("lblHead").setCaption("Viewing All " + box("txtGenreList").text() + " Files Alphabetically");
    }
    if (s.ViewKind == 0) ctl("lblHead").setCaption(NewRecordHint());
    if (s.PageNo > 0) ctl("lblHead").setCaption("Please wait print spooler is loading files.");
}

void MainForm::ShowRecord() {
    using platform::Trim;
    using platform::UCase;
    auto field = [this](std::string_view name) { return s.RecBuf.field(name); };
    auto show = [&](std::string_view boxName, std::string_view fieldName) {
        box(boxName).setText(Trim(field(fieldName)));
    };

    if (s.EditMode == 0) ctl("lblSorting").setVisible(false);
    if (s.EntryStep == 1) {
        s.RecBuf.blankFields();
        for (auto name : kClearOrder) recordBox(name).setText("");
    }
    ctl("lblNumrec").setCaption("");
    ctl("lblRetcode").setCaption("");
    s.RecordCount -= s.CountDrop;
    if (s.EditMode == 0) ctl("txtGenreList").setEnabled(true);
    ShowViewTexts();

    box("txtCLV1").setText("");
    show("txtTitle", "Title");
    show("txtDirector", "Director");
    for (int i = 1; i <= 6; ++i) {
        std::string n = std::to_string(i);
        recordBox("txtStar" + n).setText(Trim(field("Star" + n)));
    }

    const std::string format = field("Format");
    const std::string letter = field("Letter");
    // The stored aspect code goes in first, so that a record without an
    // aspect word never keeps the word of the record shown before it (which
    // Edit and Save would then store into this record).
    box("txtLetter").setText(letter);
    if (format == "L") box("txtFormat").setText("Laser");
    if (format == "V") box("txtFormat").setText("VHS");
    if (letter == "W") box("txtLetter").setText("Wide Screen");
    if (letter == "P") box("txtLetter").setText("Pan & Scan");
    if (letter == "T") box("txtLetter").setText("TV 1.33:1");

    show("txtLabel", "Label");
    box("txtFormat").setText(UCase(Trim(field("Format"))));
    box("txtNumReel").setText(field("NumReel"));
    if (s.EditMode == 0) ctl("txtGenreList").setEnabled(true);
    box("txtGenre").setText(UCase(Trim(field("Genre"))));
    show("txtTime", "Time");
    show("txtYear", "Year");
    show("txtCassNo", "CassNo");
    show("txtCLV1", "CLV1");
    show("txtColor1", "Color1");
    ctl("txtCassNo").setEnabled(true);

    // The aspect word again, read from the record as it stands now: the
    // Change procedures above may have stored a code.
    const std::string aspect = field("Letter");
    if (aspect == "W") box("txtLetter").setText("Wide Screen");
    if (s.EditMode == 0 && aspect == "P") box("txtLetter").setText("Pan & Scan");
    if (s.EditMode == 0 && aspect == "T") box("txtLetter").setText("TV 1.33:1");

    box("txtCLV1").setText(field("CLV1"));
    box("txtColor1").setText(field("Color1"));

    show("txtProducer", "Producer");
    show("txtCinematographer", "Cinematographer");
    show("txtWritten", "Written");
    show("txtMusic", "Music");
    show("txtChoreography", "Choreography");
    show("txtSetDirection", "SetDirection");
    show("txtCostume", "Costume");
    show("txtAwards", "Awards");
    show("txtSound", "Sound");
    box("txtRating").setText(field("Rating"));
    show("txtPackage", "Package");
    show("txtPurchase", "Purchase");
    show("txtCost", "Cost");
    show("txtRatings", "Ratings");

    s.CountDrop = 0;
    s.NewPending = 0;
}

} // namespace app
