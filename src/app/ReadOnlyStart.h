#pragma once
// Whether the catalogue opens read-only is decided once, as the program
// starts and before its first window shows: another copy of the program
// holds it; its record file cannot be opened, read or written; its folder
// takes no new file; or the file is no sound catalogue. From then on the file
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
// record file is opened (a missing one is made, as a fresh folder needs), its
// first record read, the lock taken. The file stays open when its first
// record could be read, and is closed when not.
ReadOnlyVerdict JudgeCatalogue(platform::FileTable& files, int number);

// Judges the catalogue; a read-only one has every write into its folder
// refused from now on and says so in the title bar. Returns what to tell the
// person, empty when it may be written.
std::string DecideReadOnly(MainForm& f);

} // namespace app
