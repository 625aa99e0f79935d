#pragma once
// The six pick lists of the record boxes as one table: each row names the
// list, the box it fills and the record field, and holds the list's items.
// The procedures of the fields share the steps below instead of each
// walking its own code table.

#include "app/MainForm.h"

#include <span>
#include <string_view>

namespace app {

// One item of a pick list: the text the list shows, the word the box shows
// and the code the record keeps (the word itself where the record keeps it).
struct PickItem {
    std::string_view item, word, code;
};

struct PickList {
    std::string_view list, box, field;
    std::span<const PickItem> items; // in the order the list is filled
};

extern const PickList kFormatPick; // List3, txtFormat: "DVD" shown, "D" kept
extern const PickList kGenrePick;  // List1, txtGenre: "AA = Action Adventure" listed, "AA" shown and kept
extern const PickList kRatingPick; // List2, txtRating
extern const PickList kAspectPick; // List4, txtLetter: "Wide Screen" shown, "W" kept
extern const PickList kClvPick;    // List5, txtCLV1
extern const PickList kColorPick;  // List6, txtColor1

// Adds the items to the list and selects where it opens (openOnValue).
void fillPickList(MainForm& f, const PickList& p);
// Selects the item the list opens on, a Click when that changes the
// selection. While a stored film is edited that is the film's own value, the
// item of the word its box shows, and no item at all for a word the list
// does not hold (a blank, an unknown code): looking at a field, or tabbing
// past it, must not change the film. Otherwise (an entry) the first item,
// which goes into the box at once.
void openOnValue(MainForm& f, const PickList& p);
// Shows the list, gives it the focus and then fills it.
void showFilledList(MainForm& f, const PickList& p);
// Whether a click on the box found its list open for choosing: the box's
// GotFocus has just given the list the focus. A press on the box while
// another list was up ends where that list's LostFocus sent the focus (Save,
// or the next field of an entry); that is a click elsewhere, and the clicked
// box's list must not come up, least of all empty.
bool clickFoundListOpen(MainForm& f, const PickList& p);
// The item the list has selected, nullptr when none is.
const PickItem* selectedPick(MainForm& f, const PickList& p);
// The box shows the word of the selected item, if any.
void showSelectedWord(MainForm& f, const PickList& p);
// The box shows the word of the selected item, if any, and then the record
// keeps its code (the box's Change runs between the two).
void takeSelectedPick(MainForm& f, const PickList& p);
// The record keeps the code of the word the box shows, if it shows one.
void storeCodeOfWord(MainForm& f, const PickList& p);
// The box shows the word of the code the record keeps, if it keeps one.
void showWordOfCode(MainForm& f, const PickList& p);

} // namespace app
