#pragma once
// What the record commands share: the orders in which they empty the record
// boxes, the unsaved-work question, and reading a record before any step
// that changes the window, so that a failing read leaves the window as it was.

#include "records/MainForm.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace records {

inline constexpr const char* kQuestionTitle = "Reelkeep Vantor Edition";
inline constexpr const char* kResetQuestion = "You have not saved your work.  To save it now hit Yes.";

// The record boxes and txtGenreList, in the order Reset and Delete empty them.
inline constexpr std::array<std::string_view, 33> kClearOrder{
    "txtTitle", "txtDirector", "txtStar1", "txtStar2", "txtStar3", "txtStar4", "txtStar5",
    "txtStar6", "txtLabel", "txtFormat", "txtNumReel", "txtGenre", "txtGenreList", "txtTime",
    "txtYear", "txtCassNo", "txtLetter", "txtColor1", "txtCLV1", "txtProducer", "txtCinematographer",
    "txtWritten", "txtMusic", "txtChoreography", "txtSetDirection", "txtCostume", "txtSound",
    "txtRating", "txtAwards", "txtPackage", "txtPurchase", "txtCost", "txtRatings",
};

// New empties them in the same order, except that txtAwards comes before txtRating.
inline constexpr std::array<std::string_view, 33> kNewClearOrder{
    "txtTitle", "txtDirector", "txtStar1", "txtStar2", "txtStar3", "txtStar4", "txtStar5",
    "txtStar6", "txtLabel", "txtFormat", "txtNumReel", "txtGenre", "txtGenreList", "txtTime",
    "txtYear", "txtCassNo", "txtLetter", "txtColor1", "txtCLV1", "txtProducer", "txtCinematographer",
    "txtWritten", "txtMusic", "txtChoreography", "txtSetDirection", "txtCostume", "txtSound",
    "txtAwards", "txtRating", "txtPackage", "txtPurchase", "txtCost", "txtRatings",
};

// Empties the boxes in `order`. With blankRecBuf, the box's field of RecBuf
// is set to blanks just before the box is emptied, so the Change procedures
// that read the record already see it blank.
void EmptyRecordBoxes(MainForm& f, std::span<const std::string_view> order, bool blankRecBuf);

// Record `number` as the file holds it; RecBuf is left alone. Throws FileError.
CatalogRecord ReadAhead(MainForm& f, std::int32_t number);

} // namespace records
