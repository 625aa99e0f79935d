/*
 * Defines fixed groups of main-window controls, which other code reaches through the spans at the
 * end: the box and caption pairs of each record page, every label, and three derived groups. Every
 * array is constexpr, so labelsAndOptionsWithout and makeFieldGroup run at compile time, and any
 * miscount, out-of-range at() or throw stops compilation. Each control is named by a ControlRef of
 * name plus index, and those indices must equal the ones in frmPage1.cpp's tables.
 */
#include "ui/frmPage1Groups.h"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace ui {
namespace {

// Each pair joins a record box to its caption. The star boxes carry index 0 and 1, as in
// kPage1Rows.
constexpr std::array<FieldPair, 19> kPage1Set{{
    {{"txtTitle"}, {"lblTitle"}},
    {{"txtDirector"}, {"lblDirector"}},
    {{"txtStar1", 0}, {"lblStar1"}},
    {{"txtStar2", 1}, {"lblStar2"}},
    {{"txtStar3", 1}, {"lblStar3"}},
    {{"txtStar4", 1}, {"lblStar4"}},
    {{"txtStar5", 1}, {"lblStar5"}},
    {{"txtStar6", 1}, {"lblStar6"}},
    {{"txtLabel"}, {"lblLabel"}},
    {{"txtFormat"}, {"lblFormat"}},
    {{"txtNumReel"}, {"lblNumReel"}},
    {{"txtGenre"}, {"lblGenre"}},
    {{"txtGenreList"}, {"lblGenreList1"}},
    {{"txtTime"}, {"lblTime"}},
    {{"txtYear"}, {"lblYear"}},
    {{"txtCassNo"}, {"lblCassNo"}},
    {{"txtLetter"}, {"lblLetter"}},
    {{"txtCLV1"}, {"lblCLV"}},
    {{"txtColor1"}, {"lblColor1"}},
}};

// txtAwards and txtPackage swap places relative to kPage2Rows; stackingOrder takes its page-2
// caption order from this array, reversed.
constexpr std::array<FieldPair, 14> kPage2Set{{
    {{"txtProducer"}, {"lblProducer"}},
    {{"txtCinematographer"}, {"lblCinematographer"}},
    {{"txtWritten"}, {"lblWritten"}},
    {{"txtMusic"}, {"lblMusic"}},
    {{"txtChoreography"}, {"lblDance"}},
    {{"txtSetDirection"}, {"lblSetDirection"}},
    {{"txtCostume"}, {"lblCostume"}},
    {{"txtSound"}, {"lblSound"}},
    {{"txtRating"}, {"lblMPAA"}},
    {{"txtAwards"}, {"lblAward"}},
    {{"txtPackage"}, {"lblPackage"}},
    {{"txtPurchase"}, {"lblPurchase"}},
    {{"txtCost"}, {"lblCost"}},
    {{"txtRatings"}, {"lblRates"}},
}};

// 43 entries: 19 page-1 captions, 14 page-2 captions and 10 message and status labels.
constexpr std::array<ControlRef, 43> kWindowLabels{{
    // page 1 captions
    {"lblTitle"}, {"lblDirector"}, {"lblStar1"}, {"lblStar2"}, {"lblStar3"}, {"lblStar4"},
    {"lblStar5"}, {"lblStar6"}, {"lblLabel"}, {"lblFormat"}, {"lblNumReel"}, {"lblGenre"},
    {"lblGenreList1"}, {"lblTime"}, {"lblYear"}, {"lblCassNo"}, {"lblLetter"}, {"lblCLV"},
    {"lblColor1"},
    // page 2 captions
    {"lblProducer"}, {"lblCinematographer"}, {"lblWritten"}, {"lblMusic"}, {"lblDance"},
    {"lblSetDirection"}, {"lblCostume"}, {"lblSound"}, {"lblAward"}, {"lblMPAA"},
    {"lblPackage"}, {"lblPurchase"}, {"lblCost"}, {"lblRates"},
    // messages and status
    {"lblsorted"}, {"lblHead"}, {"lblSorting"}, {"lblSelect"}, {"lblEnter"}, {"lblSave"},
    {"lblNotes1"}, {"lblPage"}, {"lblRetcode"}, {"lblNumrec"},
}};

constexpr std::array<ControlRef, 2> kPageOptions{{{"optNotesoff"}, {"optnoteson"}}};

// Every label but one, then the page options. A miscount fails to compile.
constexpr std::array<ControlRef, 44> labelsAndOptionsWithout(std::string_view left_out) {
    std::array<ControlRef, 44> group{};
    std::size_t n = 0;
    for (const auto& label : kWindowLabels)
        if (label.name != left_out) group.at(n++) = label;
    for (const auto& option : kPageOptions) group.at(n++) = option;
    if (n != group.size()) throw std::logic_error("group size");
    return group;
}

// Both groups leave out one message label and keep the two page options.
constexpr auto kBackgroundGroup = labelsAndOptionsWithout("lblEnter");
constexpr auto kTagGroup = labelsAndOptionsWithout("lblSave");

// Holds the 33 record boxes and then the grid column by column, rows 0-19: 33 + 3 × 20 = 93.
constexpr std::array<ControlRef, 93> makeFieldGroup() {
    constexpr std::array<ControlRef, 33> recordBoxes{{
        {"txtTitle"}, {"txtDirector"}, {"txtStar1", 0}, {"txtStar2", 1}, {"txtStar3", 1},
        {"txtStar4", 1}, {"txtStar5", 1}, {"txtStar6", 1}, {"txtLabel"}, {"txtFormat"},
        {"txtNumReel"}, {"txtGenre"}, {"txtGenreList"}, {"txtTime"}, {"txtYear"},
        {"txtCassNo"}, {"txtLetter"}, {"txtCLV1"}, {"txtColor1"},
        {"txtProducer"}, {"txtCinematographer"}, {"txtWritten"}, {"txtMusic"},
        {"txtChoreography"}, {"txtSetDirection"}, {"txtCostume"}, {"txtSound"},
        {"txtAwards"}, {"txtRating"}, {"txtPackage"}, {"txtPurchase"}, {"txtCost"},
        {"txtRatings"},
    }};
    std::array<ControlRef, 93> group{};
    std::size_t n = 0;
    for (const auto& box : recordBoxes) group.at(n++) = box;
    for (std::string_view column : {"Text1", "Text2", "Text3"})
        for (int row = 0; row < 20; ++row) group.at(n++) = {column, row};
    if (n != group.size()) throw std::logic_error("group size");
    return group;
}

constexpr auto kFieldGroup = makeFieldGroup();

} // namespace

// Views over the internal arrays, which have static storage, so the spans stay valid for the whole
// run.
const std::span<const FieldPair> Page1Set{kPage1Set};
const std::span<const FieldPair> Page2Set{kPage2Set};
const std::span<const ControlRef> WindowLabels{kWindowLabels};
const std::span<const ControlRef> BackgroundGroup{kBackgroundGroup};
const std::span<const ControlRef> FieldGroup{kFieldGroup};
const std::span<const ControlRef> TagGroup{kTagGroup};

} // namespace ui
