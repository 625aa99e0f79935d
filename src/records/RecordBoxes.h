#pragma once
// The orders in which the record boxes are emptied: the 32 record boxes and
// txtGenreList. ShowRecord blanks a new record's page in the same order as
// Reset and Delete empty it.

#include <algorithm>
#include <array>
#include <string_view>

namespace records {

// The record boxes and txtGenreList, in the order ShowRecord, Reset and Delete empty them.
inline constexpr std::array<std::string_view, 33> kClearOrder{
    "txtTitle", "txtDirector", "txtStar1", "txtStar2", "txtStar3", "txtStar4", "txtStar5",
    "txtStar6", "txtLabel", "txtFormat", "txtNumReel", "txtGenre", "txtGenreList", "txtTime",
    "txtYear", "txtCassNo", "txtLetter", "txtColor1", "txtCLV1", "txtProducer", "txtCinematographer",
    "txtWritten", "txtMusic", "txtChoreography", "txtSetDirection", "txtCostume", "txtSound",
    "txtRating", "txtAwards", "txtPackage", "txtPurchase", "txtCost", "txtRatings",
};

// New empties them in the same order, except that txtAwards comes before txtRating.
inline constexpr std::array<std::string_view, 33> kNewClearOrder = [] {
    auto order = kClearOrder;
    const auto rating = std::find(order.begin(), order.end(), "txtRating");
    std::iter_swap(rating, rating + 1);
    return order;
}();
static_assert(kNewClearOrder[27] == "txtAwards" && kNewClearOrder[28] == "txtRating");

} // namespace records
