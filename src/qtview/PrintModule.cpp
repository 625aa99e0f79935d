// The entry of the printing module that DeferredPrinting loads.
#include "qtview/PrintModule.h"
#include "qtview/QtPrinting.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT qtview::Printing* reelkeep_make_printing(const char* catalogueFolder) {
    return new qtview::QtPrinting(catalogueFolder);
}
