// The CAV/CLV box of a laser disc and its list. The box cannot be typed
// into: its Change puts the stored value back at once.
#include "records/Codes.h"
#include "records/fields/Fields.h"

namespace records {

namespace {
void txtCLV1_Change(MainForm& f) {
    auto& box = f.box("txtCLV1");
    box.setText(f.s.RecBuf.field("CLV1"));
    if (f.box("txtFormat").text() != "Laser") box.setEnabled(false);
    const std::string selected = selectedItem(f.list("List5"));
    if (selected == "CLV") {
        f.s.RecBuf.setField("CLV1", "CLV");
        box.setText("CLV");
    } else if (selected == "CAV") {
        f.s.RecBuf.setField("CLV1", "CAV");
        box.setText("CAV");
    }
}
} // namespace

void wireClvField(MainForm& f) {
    f.ctl("txtCLV1").events().change = f.proc([&f](int) { txtCLV1_Change(f); });
}

} // namespace records
