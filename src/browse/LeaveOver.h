#pragma once
// The way out of a list, report or genre walk that fails: through Reset, as
// its end goes; and when Reset cannot read record 1 either, still out of it,
// over the record the window showed before the command, so that no grid,
// view word or open index stays behind and the record on the window is the
// one CurrentRecord names (the one Edit and Save write to).

#include "app/MainForm.h"

#include <cstdint>

namespace browse {

// What the window showed when the command began.
struct ShownRecord {
    records::CatalogRecord record;
    std::int64_t number;
};

inline ShownRecord RecordShown(const app::MainForm& f) { return {f.s.RecBuf, f.s.CurrentRecord}; }

// cmdReset_Click; when it fails to read, LeaveOver(shown) instead. Throws
// nothing of the files.
void ResetOrLeaveOver(app::MainForm& f, const ShownRecord& shown);

// Plain record order without reading a file: file 2 closed, no view word,
// no list grid or list buttons, no report under way; `shown` back on the
// window under its own number.
void LeaveOver(app::MainForm& f, const ShownRecord& shown);

} // namespace browse
