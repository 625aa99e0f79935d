#pragma once
// The printing module beside the program: its file and the one function it
// exports, which makes the module's Printing for a catalogue folder (the
// caller owns it).

namespace qtview {

class Printing;

inline constexpr char kPrintModule[] = "reelkeep-print";
inline constexpr char kMakePrinting[] = "reelkeep_make_printing";
using MakePrinting = Printing* (*)(const char* catalogueFolder);

} // namespace qtview
