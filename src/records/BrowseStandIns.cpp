// Placeholder until the stand-ins land.
#include "records/MainForm.h"

namespace records {
void installBrowseStandIns(MainForm&) {}
} // namespace records
