/*
 * Loads the print module on first need and passes spooler calls on to it. A failed load is kept in
 * failure_ and never retried. This object is the spooler it hands out. begin, page and end each
 * load the module, or throw PrintError with the kept reason. abort only reaches a module already
 * loaded.
 */
#include "qtview/DeferredPrinting.h"

#include "qtview/Convert.h"
#include "qtview/PrintModule.h"

#include <QDir>
#include <QLibrary>
#include <QtDebug>

namespace qtview {

DeferredPrinting::DeferredPrinting(std::string catalogueFolder, std::string moduleFolder)
    : catalogueFolder_(std::move(catalogueFolder)), moduleFolder_(std::move(moduleFolder)) {}

DeferredPrinting::~DeferredPrinting() = default;

Printing* DeferredPrinting::loaded() {
    // After the first call either loaded_ or failure_ is set, so the load runs once.
    if (loaded_ || !failure_.empty()) return loaded_.get();
    // The library stays loaded to the end of the program: the printing made
    // from it lives as long as this object.
    QLibrary module(QDir(QFile::decodeName(moduleFolder_.c_str())).filePath(QString::fromLatin1(kPrintModule)));
    if (auto make = reinterpret_cast<MakePrinting>(module.resolve(kMakePrinting)))
        loaded_.reset(make(catalogueFolder_.c_str()));
    // A tell set before the load reaches the module here; later ones go through tellThrough.
    if (loaded_) loaded_->tellThrough(tell_);
    if (!loaded_) failure_ = "Printing is not available: " + fromQt(module.errorString()) + ".";
    return loaded_.get();
}

bool DeferredPrinting::choosePrinter(QWidget* parent) {
    if (Printing* printing = loaded()) return printing->choosePrinter(parent);
    qWarning("%s", failure_.c_str());
    return false;
}

void DeferredPrinting::tellThrough(Tell tell) {
    tell_ = std::move(tell);
    if (loaded_) loaded_->tellThrough(tell_);
}

platform::PrintSpooler& DeferredPrinting::loadedSpooler() {
    Printing* printing = loaded();
    if (!printing) throw platform::PrintError(failure_);
    return printing->spooler();
}

void DeferredPrinting::begin(const std::string& documentName, const platform::DateTime& started) {
    loadedSpooler().begin(documentName, started);
}

void DeferredPrinting::page(const platform::PrintPage& page) { loadedSpooler().page(page); }

void DeferredPrinting::end() { loadedSpooler().end(); }

void DeferredPrinting::abort() noexcept {
    // With nothing loaded, begin threw, so no job can be running to abort.
    if (loaded_) loaded_->spooler().abort();
}

} // namespace qtview
