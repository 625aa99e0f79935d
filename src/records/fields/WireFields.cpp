#include "records/fields/Fields.h"

namespace app {
using namespace records;

void wireFields(MainForm& f) {
    wirePlainFields(f);
    wireFormatField(f);
    wireGenreField(f);
    wireRatingField(f);
    wireAspectField(f);
    wireClvField(f);
    wireColorField(f);
}

} // namespace app
