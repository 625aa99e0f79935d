// The record boxes without a code table: their edit guards, left alignment
// while editing and the entry focus chain.
#include "records/fields/Fields.h"

namespace records {

void wirePlainFields(MainForm& f) {
    f.ctl("txtYear").events().change = f.proc([&f](int) {
        for (auto name : {"List4", "List5", "List6"}) f.ctl(name).setVisible(false);
    });
}

} // namespace records
