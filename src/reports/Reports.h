#pragma once
// The printed reports of File > Print Library and File > Setup Printer.

#include "app/MainForm.h"
#include "platform/printer/Printer.h"

#include <string_view>

namespace reports {

// Print All Titles (Full List).
void mnuAll_Click(app::MainForm& f, platform::Printer& printer);
// The abridged list of menu item mnuShort, mnuLaser, mnuVHS or mnuDVD.
void PrintAbridged(app::MainForm& f, platform::Printer& printer, std::string_view menu);
// The search report of menu item mnuDirector, mnuStars or mnuGenre.
void PrintSearch(app::MainForm& f, platform::Printer& printer, std::string_view menu);
// Setup Printer: the printer dialog; what is chosen there holds for the
// reports of this run.
void mnuPrint2_Click(app::MainForm& f);

// The reports' menu commands, wired onto the main window.
void wireReports(app::MainForm& f, platform::Printer& printer);

} // namespace reports
