#pragma once
// Whether the catalogue opens read-only is decided once, as the program
// starts and before its first window shows: another copy of the program
// holds it; its record file cannot be opened (a link to a file that is not
// there among them), read or written; the file is no sound catalogue; its
// folder keeps another user's files from being replaced, or takes no new
// file. From then on the file
// table refuses every write into the folder with that reason, so nothing a
// start-up window or a command does can write there.

#include "platform/files/FileTable.h"

#include <string>

namespace app {

class MainForm;

struct ReadOnlyVerdict {
    std::string why;    // words that follow "because"; empty when it may be written
    std::string notice; // what the person is told at start
};

// Judges the catalogue of the table's folder through file `number`: the
// record file is opened when it is there (a missing one is left for the main
// window's load to make), its first record read, the locks taken. The file
// stays open when its first record could be read, and is closed when not.
ReadOnlyVerdict JudgeCatalogue(platform::FileTable& files, int number);

// Judges the catalogue; a read-only one has every write into its folder
// refused from now on and says so in the title bar. Returns what to tell the
// person, empty when it may be written.
std::string DecideReadOnly(MainForm& f);

// Holds the record file that the main window's load has just made, open as
// `number`, as a start holds one it finds: should another copy hold it, or
// have put another file under its name already, the catalogue turns
// read-only as the start would have made it. Returns what to tell the
// person, empty when it is held. A file system that keeps no locks leaves
// it writable, as at the start.
std::string HoldMadeRecordFile(MainForm& f, int number);

// The main window's load, when the start found no record file: makes it new
// as `number` and holds it (HoldMadeRecordFile). Should a file have come to
// stand under its name since the start looked, none is made and that file is
// judged as at any start, so nothing opens for writing that was not judged
// or made here. Returns what to tell the person, empty when all is well.
std::string MakeRecordFile(MainForm& f, int number);

} // namespace app
