#pragma once
// The sort run: four passes of the sort engine over "Movkem.Dat", each
// rebuilding one index file and the count file beside it, then the counts
// read back and shown in the counts line. The Sort button, the Sort menu and
// the automatic save and sort after the last box run it.
//
// An index file holds one 49-byte line per film: the Title as stored (40
// bytes), the record number (7 digits), CR LF; its count file holds the
// number of lines as " 12" and CR LF, and "0" reads as not sorted. Each is
// renamed into place whole, the index before its count.

#include "app/MainForm.h"
#include "browse/IndexWalk.h"

#include <array>
#include <string>
#include <string_view>

namespace browse {

struct SortPass {
    std::string_view indexFile;
    std::string_view countFile;
    std::string app::MainState::*count;
    std::string_view caption;     // shown in lblSorting while the pass runs
    std::string_view filterValue; // in the SortStatement text, between double quotes
    bool byTitle;                 // keeps titles above the value, else records of that format
};

// In the order the passes run.
extern const std::array<SortPass, 4> kSortPasses;

// The SortStatement text the pass hands the engine.
std::string SortStatementText(const SortPass& pass);

// The whole run. A pass that fails stops the run: its index is left empty
// and counted "0" (not sorted) or, when it could not even be opened, as it
// was; the counts line shows what the count files then hold, and a
// app::FileError tells the person what failed.
void SortIndexFiles(app::MainForm& f);

void cmdSort_Click(app::MainForm& f);
void mnuSort_Click(app::MainForm& f);

// The Sort button's Click and the Sort menu command.
void wireSortCommands(app::MainForm& f);

} // namespace browse
