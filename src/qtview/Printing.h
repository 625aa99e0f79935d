#pragma once
// Qt's printing as the program uses it: the printer dialog of Setup Printer
// and the spooler the printed reports go through. The program loads it from
// a module of its own the first time a person prints or sets up a printer
// (DeferredPrinting): Qt's print support is a large library, and loading it
// with the program would delay the first window for a feature most runs
// never touch.

#include "platform/printer/PrintSpooler.h"

class QWidget;

namespace qtview {

class Printing {
public:
    virtual ~Printing() = default;
    // Setup Printer's dialog over `parent`; true when a printer was chosen,
    // which the jobs from then on go to.
    virtual bool choosePrinter(QWidget* parent) = 0;
    virtual platform::PrintSpooler& spooler() = 0;
};

} // namespace qtview
