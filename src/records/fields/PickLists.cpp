/*
 * Builds at compile time the items of six pick lists from the code tables and ties each list to
 * its box and record field. The procedures then move a value between three places: the list's
 * selected item text, the word its box shows, and the code the record keeps. fillPickList and
 * openOnValue set up a list, selectedPick maps the selection back to an item, and the remaining
 * steps copy word or code between box and record.
 */
#include "records/fields/PickLists.h"

#include "records/Codes.h"
#include "records/fields/Fields.h"
#include "platform/text/VbText.h"

#include <algorithm>
#include <array>

namespace app {
using namespace records;

namespace {

// The array takes its size from the table's tuple size, so the table must be std::array-like; row
// maps each entry to one item.
template <class Table, class Row> constexpr auto itemsOf(const Table& table, Row row) {
    std::array<PickItem, std::tuple_size_v<Table>> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = row(table[i]);
    return out;
}

// Lists whose record keeps the word itself.
template <class Table> constexpr auto wordsOf(const Table& table) {
    return itemsOf(table, [](std::string_view w) { return PickItem{w, w, w}; });
}

// The list and the box show the word; the record keeps the code.
constexpr auto kFormatItems = itemsOf(FormatCodes, [](const FormatCode& c) { return PickItem{c.word, c.word, c.code}; });
// The list shows the long item, while the box and the record both take the code.
constexpr auto kGenreItems = itemsOf(GenreCodes, [](const GenreCode& c) { return PickItem{c.item, c.code, c.code}; });
constexpr auto kAspectItems = itemsOf(AspectCodes, [](const AspectCode& c) { return PickItem{c.word, c.word, c.code}; });
constexpr auto kRatingItems = wordsOf(RatingCodes);
constexpr auto kClvItems = wordsOf(CavClvWords);
constexpr auto kColorItems = wordsOf(ColorWords);

} // namespace

// The spans view the constexpr arrays above, which live for the whole program.
const PickList kFormatPick{"List3", "txtFormat", "Format", kFormatItems};
const PickList kGenrePick{"List1", "txtGenre", "Genre", kGenreItems};
const PickList kRatingPick{"List2", "txtRating", "Rating", kRatingItems};
const PickList kAspectPick{"List4", "txtLetter", "Letter", kAspectItems};
const PickList kClvPick{"List5", "txtCLV1", "CLV1", kClvItems};
const PickList kColorPick{"List6", "txtColor1", "Color1", kColorItems};

// It finds the item whose word matches the trimmed box text, then that item's text among the
// list's current items. A genre box showing "AA  " selects "AA = Action Adventure" if the list
// holds it. On an empty list the index is -1.
void openOnValue(MainForm& f, const PickList& p) {
    auto& list = f.list(p.list);
    if (!editingStoredFilm(f)) {
        list.setListIndex(0);
        return;
    }
    // The box of a stored film may show its word padded with the field's blanks.
    const std::string shown = platform::Trim(f.box(p.box).text());
    int at = -1;
    for (const auto& i : p.items)
        if (shown == i.word) {
            const auto& items = list.items();
            const auto found = std::find(items.begin(), items.end(), i.item);
            if (found != items.end()) at = static_cast<int>(found - items.begin());
            break;
        }
    list.setListIndex(at);
}

// Appends without clearing; it relies on the list having been emptied since it was last filled.
void fillPickList(MainForm& f, const PickList& p) {
    auto& list = f.list(p.list);
    for (const auto& i : p.items) list.addItem(std::string(i.item));
    openOnValue(f, p);
}

void showFilledList(MainForm& f, const PickList& p) {
    auto& list = f.list(p.list);
    // Shown before the focus is given, since a hidden list cannot take it.
    list.setVisible(true);
    list.setFocus();
    fillPickList(f, p);
}

bool clickFoundListOpen(MainForm& f, const PickList& p) { return f.ctl(p.list).hasFocus(); }

const PickItem* selectedPick(MainForm& f, const PickList& p) {
    const std::string selected = selectedItem(f.list(p.list));
    for (const auto& i : p.items)
        if (selected == i.item) return &i;
    return nullptr;
}

void showSelectedWord(MainForm& f, const PickList& p) {
    if (const PickItem* i = selectedPick(f, p)) f.box(p.box).setText(std::string(i->word));
}

void takeSelectedPick(MainForm& f, const PickList& p) {
    if (const PickItem* i = selectedPick(f, p)) {
        f.box(p.box).setText(std::string(i->word));
        f.s.RecBuf.setField(p.field, i->code);
    }
}

void storeCodeOfWord(MainForm& f, const PickList& p) {
    const std::string shown = f.box(p.box).text();
    // Every row whose word matches writes its code; an unmatched box leaves the field alone.
    for (const auto& i : p.items)
        if (shown == i.word) f.s.RecBuf.setField(p.field, i.code);
}

void showWordOfCode(MainForm& f, const PickList& p) {
    const std::string kept = f.s.RecBuf.field(p.field);
    for (const auto& i : p.items)
        if (kept == i.code) f.box(p.box).setText(std::string(i.word));
}

} // namespace app
