// The aspect box shows the word of the record's one-letter code; the aspect
// list offers the words while a record is edited or entered.
#include "records/Codes.h"
#include "records/fields/Fields.h"

namespace records {

namespace {
void txtLetter_Change(MainForm& f) {
    auto& box = f.box("txtLetter");
    auto& s = f.s;
    box.setHelpContextId(500);
    if (s.EditMode == 1)
        for (const auto& a : AspectCodes)
            if (selectedItem(f.list("List4")) == a.word) box.setText(std::string(a.word));
    for (const auto& a : AspectCodes)
        if (box.text() == a.word) s.RecBuf.setField("Letter", a.code);
    if (s.EditMode == 0) {
        if (s.RecBuf.field("Letter") == " ") box.setText(" ");
        for (const auto& a : AspectCodes)
            if (s.RecBuf.field("Letter") == a.code) box.setText(std::string(a.word));
    }
}
} // namespace

void wireAspectField(MainForm& f) {
    f.ctl("txtLetter").events().change = f.proc([&f](int) { txtLetter_Change(f); });
}

} // namespace records
