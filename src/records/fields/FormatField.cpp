// The format box shows the word of the record's one-letter code; the format
// list offers the words while a record is edited or entered.
#include "records/Codes.h"
#include "records/fields/Fields.h"

namespace records {

namespace {
void txtFormat_Change(MainForm& f) {
    auto& box = f.box("txtFormat");
    auto& s = f.s;
    auto text = [&] { return box.text(); };
    auto enable = [&](std::string_view name, bool on) { f.ctl(name).setEnabled(on); };

    f.w.setHelpContextId(490);
    if (s.EditMode == 1 && text() == "V") {
        box.setText("VHS");
        enable("txtCLV1", false);
        enable("txtCassNo", true);
    }
    if (s.EditMode == 1 && text() == "L") {
        box.setText("Laser");
        enable("txtCLV1", true);
        enable("txtCassNo", false);
    }
    if (text() == "D") {
        box.setText("DVD");
        enable("txtCLV1", false);
        enable("txtCassNo", false);
    }
    if (text() == "Laser") s.RecBuf.setField("Format", "L");
    if (text() == "DVD") s.RecBuf.setField("Format", "D");
    if (text() == "VHS") s.RecBuf.setField("Format", "V");
    if (s.EditMode == 1 && s.NewRecordMode == 1) {
        for (const auto& c : FormatCodes)
            if (selectedItem(f.list("List3")) == c.word) {
                box.setText(std::string(c.word));
                s.RecBuf.setField("Format", c.code);
            }
    }
    if (s.EditMode == 1 && s.NewRecordMode == 0) {
        for (const auto& c : FormatCodes)
            if (selectedItem(f.list("List3")) == c.word) box.setText(std::string(c.word));
    }
    if (s.EditMode == 0) {
        const std::string code = s.RecBuf.field("Format");
        if (code == "L") box.setText("Laser");
        if (s.RecBuf.field("Format") == "V") box.setText("VHS");
        if (s.RecBuf.field("Format") == "D") box.setText("DVD");
    }
    if (text() == "Laser") {
        enable("txtCassNo", false);
        enable("txtCLV1", true);
    }
    if (text() == "VHS") enable("txtCassNo", true);
    if (s.EditMode == 1 && text() == "DVD") enable("txtCassNo", false);
}
} // namespace

void wireFormatField(MainForm& f) {
    f.ctl("txtFormat").events().change = f.proc([&f](int) { txtFormat_Change(f); });
}

} // namespace records
