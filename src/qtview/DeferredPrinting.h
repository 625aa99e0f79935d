#pragma once
// Qt's printing, loaded from the module beside the program the first time it
// is wanted: Setup Printer's dialog, or a print job's first page. Where the
// module cannot be loaded, Setup Printer chooses nothing and a job fails
// with a PrintError that says why, as a printer that fails does.

#include "qtview/Printing.h"

#include <memory>
#include <string>

namespace qtview {

class DeferredPrinting : public Printing, private platform::PrintSpooler {
public:
    // `moduleFolder` holds the module; the jobs that fall back on a PDF write
    // it into `catalogueFolder`.
    DeferredPrinting(std::string catalogueFolder, std::string moduleFolder);
    ~DeferredPrinting() override;

    bool choosePrinter(QWidget* parent) override;
    platform::PrintSpooler& spooler() override { return *this; }
    void tellThrough(Tell tell) override;

private:
    // The module's printing, loaded on the first call; nullptr (and why, in
    // failure_) when it cannot be.
    Printing* loaded();
    // The module's spooler; a PrintError when the module cannot be loaded.
    platform::PrintSpooler& loadedSpooler();

    void begin(const std::string& documentName, const platform::DateTime& started) override;
    void page(const platform::PrintPage& page) override;
    void end() override;
    void abort() noexcept override;

    std::string catalogueFolder_, moduleFolder_;
    Tell tell_; // handed on to the module's printing once it is loaded
    std::unique_ptr<Printing> loaded_;
    std::string failure_;
};

} // namespace qtview
