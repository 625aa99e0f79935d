/*
 * Builds the main window's definition from constexpr tables: the toolbar and its buttons, the
 * boxes and captions of the two record pages, the pick lists, a 20-row list grid, the message
 * labels, the page options and the menu tree. buildControls turns each table into ControlDefs
 * through control() and colored(). applyNotes then patches single controls by name, and
 * inStackingOrder re-sorts the whole set topmost first against the hand-written stackingOrder,
 * which also uses the caption pairs from frmPage1Groups. Every lookup by name throws
 * std::logic_error when it misses, so a table edit that drops or renames a control fails on the
 * first call to frmPage1Def instead of producing a partial window.
 */
#include "ui/frmPage1.h"

#include "ui/frmPage1Groups.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui {
namespace {

using forms::Alignment;
using forms::Color;
using forms::ControlDef;
using forms::ControlKind;
using forms::MenuDef;

// A control's place in the order the tables write it: left, top, width, height. control() copies
// the four fields one to one.
struct Rect {
    int left, top, width, height;
};

// A font as the tables write it; forms::Font owns its name, so it cannot
// sit in a constexpr table itself.
struct FontSpec {
    std::string_view name; // empty: the window's default font
    double size;
    bool bold;
};

// Has the same size and weight as the window's own font (8.25, not bold), and the empty name
// leaves the face to the window.
constexpr FontSpec kDefaultFont{"", 8.25, false};
// Most text styles in the tables are Arial bold, so only the size is passed.
constexpr FontSpec arialBold(double size) { return {"Arial", size, true}; }

// Serves both as the toolbar control's own name and as the container of the toolbar rows in
// kButtonRows, so one edit renames both.
constexpr std::string_view kToolbar = "Toolbar1";
// Written where a control has no help topic of its own.
constexpr int kNoHelp = 0;

// Builds one definition from a table row. The font name is copied into an owned string here
// because FontSpec only views it. Colours, alignment, container and flags keep what ControlDef's
// default construction gives them, and callers set them afterwards.
ControlDef control(ControlKind kind, std::string_view name, int index, std::string_view text,
                   Rect at, FontSpec font, int tabIndex, int helpId) {
    ControlDef def;
    def.name = name;
    def.index = index;
    def.kind = kind;
    def.text = text;
    def.left = at.left;
    def.top = at.top;
    def.width = at.width;
    def.height = at.height;
    def.font = forms::Font{std::string(font.name), font.size, font.bold};
    def.tabIndex = tabIndex;
    def.helpId = helpId;
    return def;
}

// Returns the same reference it was given, so the call can sit inside push_back, which stores a
// copy that already has the colours.
ControlDef& colored(ControlDef& def, Color fore, Color back) {
    def.foreColor = fore;
    def.backColor = back;
    return def;
}

// ---- The toolbar and the buttons -----------------------------------------

struct ButtonRow {
    std::string_view name;
    ControlKind kind;
    std::string_view caption;
    Rect at;
    FontSpec font;
    int tabIndex;
    int helpId;
    // Empty for a control that belongs to the window rather than the toolbar; here that is only
    // cmdNext.
    std::string_view container;
};

// Short aliases so that each row of kButtonRows fits on one line.
constexpr auto B = ControlKind::CommandButton;
constexpr auto T = ControlKind::TextBox;

// cmdNext belongs to the window and lies over cmdNext20; the rest sit in
// the toolbar. The list grid's Back and Next share place and access key
// with the record buttons and replace them while a list is up.
constexpr std::array<ButtonRow, 14> kButtonRows{{
    {"cmdPrevious", B, "&Back", {0, 0, 735, 495}, arialBold(9.75), 146, 260, kToolbar},
    {"cmdPrev20", B, "&Back", {0, 0, 735, 495}, arialBold(9.75), 142, kNoHelp, kToolbar},
    {"cmdNext", B, "&Next", {720, 10, 735, 510}, arialBold(9.75), 147, 240, ""},
    {"cmdNext20", B, "&Next", {720, 0, 735, 495}, arialBold(9.75), 141, kNoHelp, kToolbar},
    {"cmdMatch", B, "&Match", {1440, 0, 735, 495}, arialBold(9), 140, 380, kToolbar},
    {"cmdEdit", B, "&Edit", {2160, 0, 735, 495}, arialBold(9.75), 139, 270, kToolbar},
    {"cmdSave", B, "&Save", {2880, 0, 735, 495}, arialBold(9.75), 138, 220, kToolbar},
    {"cmdDelete", B, "&Delete", {3600, 0, 735, 495}, arialBold(9), 137, 300, kToolbar},
    {"cmdSort", B, "S&ort", {4320, 0, 855, 495}, arialBold(9.75), 136, 170, kToolbar},
    {"cmdNew", B, "Ne&w", {5160, 0, 735, 495}, arialBold(9.75), 135, 230, kToolbar},
    {"cmdReset", B, "&Reset", {5880, 0, 735, 495}, arialBold(9.75), 134, 280, kToolbar},
    {"txtAutoSave", T, "", {6840, 0, 1575, 285}, arialBold(8.25), 144, kNoHelp, kToolbar},
    {"txtAutoSort", T, "", {6840, 240, 1575, 285}, arialBold(8.25), 145, kNoHelp, kToolbar},
    {"cmdPrevious1", B, "", {0, 600, 615, 495}, kDefaultFont, 143, kNoHelp, kToolbar},
}};

// Appends the toolbar first and then its 14 rows in table order, all with index -1. This order is
// not the final one, since buildControls re-sorts everything by stackingOrder. The toolbar's width
// of 8655 equals the window's width.
void addToolbar(std::vector<ControlDef>& defs) {
    defs.push_back(control(ControlKind::Toolbar, kToolbar, -1, "", {0, 0, 8655, 615},
                           kDefaultFont, 133, kNoHelp));
    for (const auto& row : kButtonRows) {
        ControlDef def = control(row.kind, row.name, -1, row.caption, row.at, row.font,
                                 row.tabIndex, row.helpId);
        // control() takes no container, so it is copied from the row afterwards; cmdNext gets the
        // empty one.
        def.container = row.container;
        defs.push_back(def);
    }
}

// ---- The record pages ------------------------------------------------------

// A record box and the caption label under it.
struct PageRow {
    std::string_view box;
    // -1 for a single control, while the star boxes carry 0 and 1. Stacking and the groups in
    // frmPage1Groups match boxes on name and index together, so these values must equal the ones
    // written there.
    int index;
    Rect boxAt;
    int boxTab;
    int helpId;
    std::string_view label;
    std::string_view caption;
    Rect labelAt;
    int labelTab;
};

// Every page-1 box shares this topic, while the page-2 rows each name their own.
constexpr int kPage1Help = 150;

// Box tab indices skip 10, 13, 19, 21 and 23, which belong to List3, List1, List4, List5 and
// List6, so Tab passes from each box to its pick list: txtFormat 9, List3 10, txtNumReel 11.
// Captions take 24 onwards, except lblGenre and lblGenreList1 at 148 and 149.
constexpr std::array<PageRow, 19> kPage1Rows{{
    {"txtTitle", -1, {1680, 1020, 5175, 405}, 0, kPage1Help, "lblTitle", "Title", {4080, 1440, 615, 255}, 24},
    {"txtDirector", -1, {2520, 1720, 3615, 405}, 1, kPage1Help, "lblDirector", " Director", {3960, 2160, 855, 255}, 25},
    {"txtStar1", 0, {480, 2400, 3615, 375}, 2, kPage1Help, "lblStar1", "Star 1", {1680, 2760, 975, 255}, 27},
    {"txtStar2", 1, {4560, 2400, 3615, 375}, 3, kPage1Help, "lblStar2", "Star 2", {5880, 2760, 975, 255}, 28},
    {"txtStar3", 1, {480, 3000, 3615, 375}, 4, kPage1Help, "lblStar3", "Star 3", {1800, 3360, 735, 255}, 29},
    {"txtStar4", 1, {4560, 3000, 3615, 375}, 5, kPage1Help, "lblStar4", "Star 4", {5880, 3360, 975, 255}, 30},
    {"txtStar5", 1, {480, 3600, 3615, 375}, 6, kPage1Help, "lblStar5", "Star 5", {1800, 3960, 735, 255}, 31},
    {"txtStar6", 1, {4560, 3600, 3615, 375}, 7, kPage1Help, "lblStar6", "Star 6", {6000, 3960, 735, 255}, 32},
    {"txtLabel", -1, {480, 4230, 1935, 408}, 8, kPage1Help, "lblLabel", "Label", {1200, 4680, 615, 255}, 33},
    {"txtFormat", -1, {2640, 4230, 1095, 405}, 9, kPage1Help, "lblFormat", "     Format            V - L- D       ", {2640, 4680, 1095, 375}, 34},
    {"txtNumReel", -1, {3960, 4230, 735, 405}, 11, kPage1Help, "lblNumReel", "   Number     discs / tapes", {3720, 4680, 1350, 450}, 35},
    {"txtGenre", -1, {5040, 4230, 495, 405}, 12, kPage1Help, "lblGenre", "     Genre        Click box  ", {4800, 4680, 1215, 375}, 148},
    {"txtGenreList", -1, {5880, 4230, 2295, 405}, 14, kPage1Help, "lblGenreList1", "  Genre Listed", {6240, 4680, 1575, 375}, 149},
    {"txtTime", -1, {480, 5160, 1335, 375}, 15, kPage1Help, "lblTime", " Time (min)", {480, 5520, 1335, 255}, 36},
    {"txtYear", -1, {2040, 5160, 855, 375}, 16, kPage1Help, "lblYear", "Year", {2040, 5520, 855, 255}, 37},
    {"txtCassNo", -1, {3120, 5160, 1335, 375}, 17, kPage1Help, "lblCassNo", "Cassette No.", {3120, 5520, 1335, 255}, 38},
    {"txtLetter", -1, {4680, 5160, 1575, 375}, 18, kPage1Help, "lblLetter", "  Aspect", {4680, 5520, 1575, 255}, 39},
    {"txtCLV1", -1, {6480, 5160, 615, 375}, 20, kPage1Help, "lblCLV", "   CAV / CLV  ", {6240, 5520, 1185, 210}, 40},
    {"txtColor1", -1, {7320, 5160, 855, 375}, 22, kPage1Help, "lblColor1", " Color B/W", {7320, 5520, 855, 255}, 41},
}};

// From txtCinematographer on, each box is followed in tab order by its own caption (43 then 44, 45
// then 46, and so on). List2's 58 falls between txtRating's 57 and txtPackage's 59, and
// txtProducer's 26 sits among the page-1 captions.
constexpr std::array<PageRow, 14> kPage2Rows{{
    {"txtProducer", -1, {480, 960, 3615, 375}, 26, 29, "lblProducer", "Producer", {1200, 1320, 2055, 255}, 42},
    {"txtCinematographer", -1, {4320, 960, 3855, 375}, 43, 30, "lblCinematographer", "Cinematographer", {4800, 1320, 2775, 255}, 44},
    {"txtWritten", -1, {480, 1680, 7695, 375}, 45, 31, "lblWritten", "Screen Play By -  Adapted for the screen by  - Writers - Film Editor (optional)", {480, 2040, 7695, 255}, 46},
    {"txtMusic", -1, {480, 2400, 3855, 375}, 47, 32, "lblMusic", "Music - Director / Composer", {720, 2760, 3375, 255}, 48},
    {"txtChoreography", -1, {4440, 2400, 3735, 375}, 49, 33, "lblDance", "Choreography", {4680, 2760, 3375, 255}, 50},
    {"txtSetDirection", -1, {480, 3000, 3855, 375}, 51, 34, "lblSetDirection", "Art Director /Set Direction", {1200, 3360, 2535, 255}, 52},
    {"txtCostume", -1, {4440, 3000, 3735, 375}, 53, 35, "lblCostume", "Costume Designer", {5280, 3360, 2055, 255}, 54},
    {"txtSound", -1, {480, 3600, 3855, 360}, 55, 70, "lblSound", "Sound Recording  \"THX\" , Dolby AC-3  etc.  ", {480, 3960, 3855, 255}, 56},
    {"txtRating", -1, {4440, 3600, 1815, 375}, 57, 37, "lblMPAA", "MPAA Rating", {4440, 3960, 1935, 255}, 60},
    {"txtPackage", -1, {6360, 3600, 1815, 375}, 59, 38, "lblPackage", "Packaging", {6480, 3960, 1575, 255}, 61},
    {"txtAwards", -1, {480, 4400, 7695, 405}, 62, 39, "lblAward", "Nominations  / Awards or Notes", {2280, 4800, 4335, 255}, 63},
    {"txtPurchase", -1, {480, 5160, 1815, 375}, 64, 40, "lblPurchase", "Purchase Date", {480, 5520, 1815, 255}, 65},
    {"txtCost", -1, {2520, 5160, 1695, 375}, 66, 41, "lblCost", "Purchase Price", {2520, 5520, 1695, 255}, 67},
    {"txtRatings", -1, {4320, 5160, 3855, 375}, 68, 56, "lblRates", "Your Rating  (optional)", {5160, 5520, 2415, 255}, 69},
}};

// Adds two definitions per row, the box and then its caption. Boxes are centred Arial bold 12 with
// blue text on white and carry the row's help topic. Captions are Arial bold 8.25, yellow on blue,
// with no help topic. applyNotes later overrides a few of these by name.
void addPage(std::vector<ControlDef>& defs, std::span<const PageRow> rows) {
    for (const auto& row : rows) {
        ControlDef box = control(ControlKind::TextBox, row.box, row.index, "", row.boxAt,
                                 arialBold(12), row.boxTab, row.helpId);
        box.alignment = Alignment::Center;
        defs.push_back(colored(box, forms::kBlue, forms::kWhite));
        ControlDef label = control(ControlKind::Label, row.label, -1, row.caption, row.labelAt,
                                   arialBold(8.25), row.labelTab, kNoHelp);
        defs.push_back(colored(label, forms::kYellow, forms::kBlue));
    }
}

// ---- Pick lists, list grid, message labels, page options ----------------

// Each list carries the help topic of the field it serves, so that F1 in it
// opens that topic whatever the window's topic holds at the time (while a
// stored film is edited, the Edit button's). The genre has no topic of its
// own: page 1's.
struct ListRow {
    std::string_view name;
    Rect at;
    FontSpec font;
    int tabIndex;
    int helpId;
};

// Each list lies at or next to the box it serves: List1 starts at the same left, 5040, as
// txtGenre, List4 sits under txtLetter at 4680, and List2 takes txtRating's exact place.
constexpr std::array<ListRow, 6> kPickListRows{{
    {"List1", {5040, 4680, 3375, 1710}, {"System", 9.75, true}, 13, 150},
    {"List2", {4440, 3600, 1815, 810}, kDefaultFont, 58, 37},
    {"List3", {2640, 4560, 1095, 615}, kDefaultFont, 10, 490},
    {"List4", {4680, 5520, 1575, 615}, kDefaultFont, 19, 500},
    {"List5", {6360, 5520, 975, 420}, kDefaultFont, 21, 17},
    {"List6", {7320, 5520, 855, 420}, kDefaultFont, 23, 18},
}};

// White text on black, the reverse of the record boxes' blue on white.
void addPickLists(std::vector<ControlDef>& defs) {
    for (const auto& row : kPickListRows) {
        ControlDef list = control(ControlKind::ListBox, row.name, -1, "", row.at, row.font,
                                  row.tabIndex, row.helpId);
        defs.push_back(colored(list, forms::kWhite, forms::kBlack));
    }
}

// Row i of the grid at top 960 + 240 i, 285 high, so rows overlap by 45.
// Text3 lies over the right end of Text2 (both end at 8415). Text3's last
// six rows come last in the tab order.
void addListGrid(std::vector<ControlDef>& defs) {
    struct Column {
        std::string_view name;
        int left, width;
    };
    constexpr std::array<Column, 3> columns{{{"Text1", 480, 3255}, {"Text2", 3720, 4695}, {"Text3", 7080, 1335}}};
    constexpr int kRows = 20;
    // Tab indices run column by column: Text1 rows 0-19 take 70-89, Text2 takes 90-109 and Text3
    // rows 0-13 take 110-123. From 124 on they belong to the message labels.
    int nextTab = 70;
    for (const auto& column : columns)
        for (int row = 0; row < kRows; ++row) {
            const bool lateRow = column.name == "Text3" && row >= 14;
            // Rows 14-19 of Text3 take 151-156, so row 16 gets 151 + 2 = 153, which falls between
            // lblHead's 150 and lblPage's 157. nextTab is not advanced for these rows.
            const int tab = lateRow ? 151 + (row - 14) : nextTab++;
            // All 20 rows of a column share the column's name and differ only by index, 0-19.
            ControlDef box = control(ControlKind::TextBox, column.name, row, "",
                                     {column.left, 960 + 240 * row, column.width, 285},
                                     kDefaultFont, tab, kNoHelp);
            defs.push_back(colored(box, forms::kBlue, forms::kWhite));
        }
}

// Carries its own colours because they vary between rows, for example white on blue for the two
// status labels and yellow on white for lblSave.
struct MessageLabelRow {
    std::string_view name;
    std::string_view caption;
    Rect at;
    FontSpec font;
    Color fore, back;
    int tabIndex;
};

// lblEnter and lblPage have no background colour of their own.
constexpr std::array<MessageLabelRow, 10> kMessageLabelRows{{
    {"lblsorted", "", {120, 720, 8415, 255}, {"MS Sans Serif", 9.75, true}, forms::kYellow, forms::kBlue, 124},
    {"lblSelect", "Arrow or click down for selection.  Click or press <Enter> to make selection. ", {4680, 3600, 3975, 735}, {"System", 9.75, true}, forms::kYellow, forms::kBlue, 132},
    {"lblNotes1", "", {3000, 5520, 5775, 1335}, arialBold(10.5), forms::kYellow, forms::kBlue, 125},
    {"lblSorting", "", {1560, 5880, 5295, 975}, arialBold(9.75), forms::kYellow, forms::kBlue, 131},
    {"lblEnter", "Scroll or click for Color or B-W selection and Hit \"Enter\" to Continue to the next page!", {4920, 6000, 3855, 1095}, arialBold(12), forms::kYellow, forms::kDefaultColor, 158},
    {"lblSave", "    Your Work Has Been Saved!", {2160, 6120, 3855, 255}, arialBold(12), forms::kYellow, forms::kWhite, 128},
    {"lblHead", "", {0, 6600, 8535, 375}, arialBold(12), forms::kYellow, forms::kBlue, 150},
    {"lblPage", "", {3960, 6960, 1215, 375}, arialBold(9.75), forms::kYellow, forms::kDefaultColor, 157},
    {"lblRetcode", "Retcode", {7560, 6240, 975, 375}, kDefaultFont, forms::kWhite, forms::kBlue, 130},
    {"lblNumrec", "Numrec", {7560, 5760, 960, 375}, kDefaultFont, forms::kWhite, forms::kBlue, 129},
}};

// Adds the ten message labels with each row's own colours and no help topic. applyNotes later
// makes seven of them transparent.
void addMessageLabels(std::vector<ControlDef>& defs) {
    for (const auto& row : kMessageLabelRows) {
        ControlDef label = control(ControlKind::Label, row.name, -1, row.caption, row.at, row.font,
                                   row.tabIndex, kNoHelp);
        defs.push_back(colored(label, row.fore, row.back));
    }
}

struct OptionRow {
    std::string_view name;
    std::string_view caption;
    Rect at;
    int tabIndex;
};

// Both captions use G as their access key.
constexpr std::array<OptionRow, 2> kPageOptionRows{{
    {"optNotesoff", "PA&GE 1", {120, 6000, 1215, 255}, 127},
    {"optnoteson", "PA&GE 2", {120, 6360, 1095, 255}, 126},
}};

// Arial bold 9.75, yellow on blue, the same colours as the page captions.
void addPageOptions(std::vector<ControlDef>& defs) {
    for (const auto& row : kPageOptionRows) {
        ControlDef option = control(ControlKind::OptionButton, row.name, -1, row.caption, row.at,
                                    arialBold(9.75), row.tabIndex, kNoHelp);
        defs.push_back(colored(option, forms::kYellow, forms::kBlue));
    }
}

// Returns the first control with that name and ignores the index, so it suits single controls
// only; for a grid name such as Text2 it would return row 0, the first one added. A missing name
// throws, which stops the build.
ControlDef& find(std::vector<ControlDef>& defs, std::string_view name) {
    auto it = std::find_if(defs.begin(), defs.end(), [&](const ControlDef& d) { return d.name == name; });
    if (it == defs.end()) throw std::logic_error("frmPage1: no control " + std::string(name));
    return *it;
}

// The notes under the tables: where a control departs from its table's look.
void applyNotes(std::vector<ControlDef>& defs) {
    // The two toolbar status boxes get centring and the menu-bar colour as their background; their
    // table rows gave them only a font and place.
    for (std::string_view name : {"txtAutoSave", "txtAutoSort"}) {
        ControlDef& box = find(defs, name);
        box.alignment = Alignment::Center;
        colored(box, forms::kBlue, forms::kMenuBarColor);
    }
    // No default button, so Enter reaches the focused control (the pick
    // lists need it); Back answers Escape.
    find(defs, "cmdPrevious").cancelButton = true;

    find(defs, "txtLabel").font = forms::Font{"Arial", 9.75, true};
    // Overrides the centring that addPage gave every box.
    find(defs, "txtCassNo").alignment = Alignment::Left;
    for (std::string_view name : {"txtPackage", "txtPurchase"})
        find(defs, name).foreColor = forms::kWhite;
    for (std::string_view name : {"lblCinematographer", "lblCostume", "lblAward"})
        find(defs, name).font = forms::Font{"Arial", 9, true};

    // The message labels draw no background: they take the window's colour
    // anyway, and where they overlap an empty one must not hide the text of
    // the one beneath (lblHead lies over the last line of lblSorting).
    for (std::string_view name : {"lblsorted", "lblNotes1", "lblSorting", "lblEnter", "lblSave", "lblHead", "lblPage"})
        find(defs, name).transparent = true;

    find(defs, "List1").sorted = true; // genres in the order of their items' text
}

// ---- Stacking ----------------------------------------------------------------

// Topmost first: the window's own controls, then the toolbar's, then every
// label beneath all of them.
std::vector<ControlRef> stackingOrder() {
    std::vector<ControlRef> order;
    auto add = [&](std::initializer_list<ControlRef> refs) { order.insert(order.end(), refs); };
    // Appends name[from] down to name[to], higher indices first: rows("Text3", 19, 14) adds 19,
    // 18, ..., 14.
    auto rows = [&](std::string_view name, int from, int to) {
        for (int i = from; i >= to; --i) order.push_back({name, i});
    };

    // Text3's last six rows rank above even cmdNext and the toolbar, while its first 14 rows come
    // after them.
    rows("Text3", 19, 14);
    add({{"cmdNext"}, {"Toolbar1"}, {"optNotesoff"}, {"optnoteson"}});
    rows("Text3", 13, 0);
    rows("Text2", 19, 0);
    rows("Text1", 19, 0);
    // The record boxes and pick lists, with each list placed next to the box it serves. The star
    // boxes name indices 0 and 1 to match kPage1Rows.
    add({{"txtRatings"}, {"txtCost"}, {"txtPurchase"}, {"txtAwards"}, {"txtPackage"}, {"List2"},
         {"txtRating"}, {"txtSound"}, {"txtCostume"}, {"txtSetDirection"}, {"txtChoreography"},
         {"txtMusic"}, {"txtWritten"}, {"txtCinematographer"}, {"txtProducer"}, {"List6"},
         {"txtColor1"}, {"List5"}, {"txtCLV1"}, {"List4"}, {"txtLetter"}, {"txtCassNo"},
         {"txtYear"}, {"txtTime"}, {"txtGenreList"}, {"List1"}, {"txtGenre"}, {"txtNumReel"},
         {"List3"}, {"txtFormat"}, {"txtLabel"}, {"txtStar6", 1}, {"txtStar5", 1},
         {"txtStar4", 1}, {"txtStar3", 1}, {"txtStar2", 1}, {"txtStar1", 0}, {"txtDirector"},
         {"txtTitle"}});

    add({{"cmdPrevious"}, {"txtAutoSort"}, {"txtAutoSave"}, {"cmdPrevious1"}, {"cmdPrev20"},
         {"cmdNext20"}, {"cmdMatch"}, {"cmdEdit"}, {"cmdSave"}, {"cmdDelete"}, {"cmdSort"},
         {"cmdNew"}, {"cmdReset"}});

    // lblGenre and lblGenreList1 are placed here among the message labels, so the caption pass
    // below must skip them. If it did not, both would be stacked twice, the count would come to
    // 161 against 159, and inStackingOrder would throw.
    add({{"lblEnter"}, {"lblPage"}, {"lblHead"}, {"lblGenreList1"}, {"lblGenre"}, {"lblSelect"},
         {"lblSorting"}, {"lblRetcode"}, {"lblNumrec"}, {"lblSave"}, {"lblNotes1"}, {"lblsorted"}});
    // The other caption labels, from the last of page 2 back to the first of page 1.
    auto addCaptionsReversed = [&](std::span<const FieldPair> page) {
        // Walks the pairs back to front and takes only the label half of each.
        for (auto it = page.rbegin(); it != page.rend(); ++it)
            if (it->label.name != "lblGenre" && it->label.name != "lblGenreList1")
                order.push_back(it->label);
    };
    // Page 2 comes first, so the order ends with page 1's first caption, lblTitle, at the bottom.
    addCaptionsReversed(Page2Set);
    addCaptionsReversed(Page1Set);
    return order;
}

// Copies the definitions in the order stackingOrder gives, matching each ref on name and index
// together. A ref that names no control throws.
std::vector<ControlDef> inStackingOrder(const std::vector<ControlDef>& defs) {
    std::vector<ControlDef> stacked;
    stacked.reserve(defs.size());
    for (const ControlRef& ref : stackingOrder()) {
        auto it = std::find_if(defs.begin(), defs.end(), [&](const ControlDef& d) {
            // A ref written by name alone matches only if ControlRef's default index equals the -1
            // the tables give single controls.
            return d.name == ref.name && d.index == ref.index;
        });
        if (it == defs.end())
            throw std::logic_error("frmPage1: stacking names no control " + std::string(ref.name));
        stacked.push_back(*it);
    }
    // The order names 159 entries (64 grid and window entries, 39 boxes and lists, 13 toolbar
    // controls, 12 labels and 31 captions), which equals the 15 + 38 + 28 + 6 + 60 + 10 + 2
    // definitions built. A control added to a table but not to stackingOrder trips this check.
    if (stacked.size() != defs.size())
        throw std::logic_error("frmPage1: stacking leaves controls out");
    return stacked;
}

// applyNotes must run after every add step because find throws on a control not yet added.
// inStackingOrder runs last and sees the patched definitions.
std::vector<ControlDef> buildControls() {
    std::vector<ControlDef> defs;
    addToolbar(defs);
    addPage(defs, kPage1Rows);
    addPage(defs, kPage2Rows);
    addPickLists(defs);
    addListGrid(defs);
    addMessageLabels(defs);
    addPageOptions(defs);
    applyNotes(defs);
    return inStackingOrder(defs);
}

// ---- Menu bar ------------------------------------------------------------------

constexpr std::array<MenuDef, 56> kMenus{{
    {1, "mnuFile1", "&File", 400},
    {2, "mnuCopy", "&Copy Files"},
    {2, "mnuSave", "&Save"},
    {2, "mnuPrint2", "Set&up Printer"},
    {2, "mnuLibrary", "&Print Library"},
    {3, "mnuAll", "Print All Titles (Full List)"},
    {3, "mnuShort", "Print All Titles (Abridged)"},
    {3, "mnuLaser", "Print All Laser Titles (Abridged)"},
    {3, "mnuVHS", "Print All VHS Titles (Abridged)"},
    {3, "mnuDVD", "Print All DVD Titles (Abridged)"},
    {3, "mnuDirector", "Print By Director"},
    {3, "mnuStars", "Print By Stars"},
    {3, "mnuGenre", "Print By Genre"},
    {2, "mnuExit", "E&xit"},
    {1, "mnuFind", "F&ind", 410},
    {2, "mnulast1", "Find By Last Record"},
    {3, "mnuLast", "Find Last Record"},
    {3, "mnuLastEntry", "Find Last Entry"},
    {2, "mnuFile", "Find By File No."},
    {2, "mnuFindTitle", "Find By Title"},
    {2, "mnuFindDirector", "Find By Director"},
    {2, "mnuFindStar", "Find By Star"},
    {2, "mnuProducer", "Find By Producer"},
    {2, "mnuCinema", "Find By Cinematographer"},
    {2, "mnuWriter", "Find By Writer"},
    {2, "mnuMusic", "Find By Music Comp."},
    {2, "mnuArt", "Find Art Director"},
    {2, "mnuDance", "Find By Choreographer"},
    {2, "mnuCostume", "Find Costumer"},
    {2, "mnuAwards", "Find By Awards"},
    {2, "mnuMPAA", "Find By MPAA Rating"},
    {2, "mnuSound", "Find By Sound"},
    {2, "mnuFindGenre", "Find By Genre"},
    {1, "mnuViewFiles", "&View Files", 420},
    {2, "mnuByTitle", "Alpha Titles"},
    {2, "mnuByDVD", "Alpha DVD Titles"},
    {2, "mnuByLaser", "Alpha Laser Titles"},
    {2, "mnuByVHS", "Alpha VHS Titles"},
    {1, "mnuViewAllFiles", "View &All Files", 430},
    {2, "mnuAllTitles", "View All Titles"},
    {2, "mnualldvd", "View All DVDs"},
    {2, "mnualllas", "View All Lasers"},
    {2, "mnuAllVHS", "View All VHSs"},
    {2, "mnuFindAllGenre", "View All Genre"},
    {1, "mnuSort", "S&ort", 440},
    {1, "mnuPreference", "Preferen&ce", 450},
    {2, "mnuProFunct", "Program Functions"},
    {3, "mnuAutoSave", "Auto Save"},
    {3, "mnuAutoSort", "Auto Sort"},
    {2, "mnuColors", "Pro&gram Colors"},
    {3, "mnuBGColors", "Background Colors"},
    {3, "mnuTxtBoxColor", "Text Box Colors"},
    {3, "mnuTxtColor", "Text Colors "},
    {3, "mnuMessColor", "Message Tag Colors"},
    {3, "mnudefault", "Default Colors"},
    {1, "mnuHelp", "&Help", 460},
}};

} // namespace

// The controls are built on the first call. If that build throws, the exception leaves the call
// and the static stays uninitialised, so a later call tries again.
const forms::WindowDef& frmPage1Def() {
    static const std::vector<ControlDef> controls = buildControls();
    // The backColor is the same blue the captions and message labels use as their background, and
    // the width of 8655 matches the toolbar's.
    static const forms::WindowDef def{
        .name = "frmPage1",
        .caption = "Form1",
        .width = 8655,
        .height = 7200,
        .backColor = forms::kBlue,
        .helpId = 10,
        .font = forms::Font{"MS Sans Serif", 8.25, false},
        .controls = controls,
        .menus = kMenus,
    };
    return def;
}

} // namespace ui
