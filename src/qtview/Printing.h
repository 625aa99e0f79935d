#pragma once
// Qt's printing as the program uses it: the printer dialog of Setup Printer
// and the spooler the printed reports go through. The program loads it from
// a module of its own the first time a person prints or sets up a printer
// (DeferredPrinting): Qt's print support is a large library, and loading it
// with the program would delay the first window for a feature most runs
// never touch.

#include "platform/dialogs/Dialogs.h"
#include "platform/printer/PrintSpooler.h"

#include <functional>
#include <string>

class QWidget;

namespace qtview {

// Shows the person a message in a box with OK and the application's title.
using Tell = std::function<void(const std::string& text, platform::MsgIcon icon)>;

class Printing {
public:
    virtual ~Printing() = default;
    // Setup Printer's dialog over `parent`: a printer, or the folder of the
    // PDF files where there is none. True when something was chosen, which
    // the jobs from then on go to.
    virtual bool choosePrinter(QWidget* parent) = 0;
    virtual platform::PrintSpooler& spooler() = 0;
    // How the jobs tell the person where a PDF went.
    virtual void tellThrough(Tell tell) = 0;
};

} // namespace qtview
