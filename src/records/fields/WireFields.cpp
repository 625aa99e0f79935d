#include "records/fields/Fields.h"

namespace app {
using namespace records;

void wireFields(MainForm& f) {
    // A box takes no more than its field stores, so nothing typed is lost
    // when the record is written. While only browsing the record boxes take
    // no typing at all: no command would keep it (Edit and the stepping
    // commands show the stored record again), so it is refused with a beep
    // rather than shown and silently thrown away.
    const auto browsing = [&s = f.s] { return s.EditMode == 0 && s.NewRecordMode == 0; };
    for (const FieldSpec& field : kFields)
        if (!field.box.empty()) {
            f.fieldBox(field).setMaxLength(field.width);
            f.fieldBox(field).setLockedWhen(browsing);
        }
    f.recordBox("txtGenreList").setLockedWhen(browsing);
    wirePlainFields(f);
    wireFormatField(f);
    wireGenreField(f);
    wireRatingField(f);
    wireAspectField(f);
    wireClvField(f);
    wireColorField(f);
}

} // namespace app
