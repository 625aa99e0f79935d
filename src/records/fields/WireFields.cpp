#include "records/fields/Fields.h"

namespace app {
using namespace records;

void wireFields(MainForm& f) {
    // A box takes no more than its field stores, so nothing typed is lost
    // when the record is written.
    for (const FieldSpec& field : kFields)
        if (!field.box.empty()) f.fieldBox(field).setMaxLength(field.width);
    wirePlainFields(f);
    wireFormatField(f);
    wireGenreField(f);
    wireRatingField(f);
    wireAspectField(f);
    wireClvField(f);
    wireColorField(f);
}

} // namespace app
