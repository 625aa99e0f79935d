#pragma once
// What the record commands share: the orders in which they empty the record
// boxes, the unsaved-work question, and reading a record before any step
// that changes the window, so that a failing read leaves the window as it was.

#include "app/MainForm.h"
#include "app/Title.h"
#include "records/RecordBoxes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace app {
using namespace records;

inline constexpr const char* kResetQuestion = "You have not saved your work.  To save it now hit Yes.";

// Empties the boxes in `order`. The box's field of RecBuf is set to blanks
// just before the box is emptied, so the Change procedures that read the
// record already see it blank.
void EmptyRecordBoxes(MainForm& f, std::span<const std::string_view> order);

// Record `number` as the file holds it; RecBuf is left alone. Throws FileError.
CatalogRecord ReadAhead(MainForm& f, std::int64_t number);

} // namespace app
