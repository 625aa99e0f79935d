/*
 * Hangs each report command on its menu item of the main window, with every click run through
 * f.guarded; the abridged and search items pass their own menu name, which selects their row.
 */
#include "reports/Reports.h"

namespace reports {

void mnuPrint2_Click(app::MainForm& f) { (void)f.app.dialogs().choosePrinter(); }

void wireReports(app::MainForm& f, platform::Printer& printer) {
    auto wire = [&f](const char* menu, std::function<void()> command) {
        f.w.menu(menu).onClick() = [&f, command] { f.guarded(command); };
    };
    wire("mnuPrint2", [&f] { mnuPrint2_Click(f); });
    wire("mnuAll", [&f, &printer] { mnuAll_Click(f, printer); });
    for (const char* menu : {"mnuShort", "mnuLaser", "mnuVHS", "mnuDVD"})
        wire(menu, [&f, &printer, menu] { PrintAbridged(f, printer, menu); });
    for (const char* menu : {"mnuDirector", "mnuStars", "mnuGenre"})
        wire(menu, [&f, &printer, menu] { PrintSearch(f, printer, menu); });
}

} // namespace reports
