// The colour or black-and-white box and its list.
#include "records/Codes.h"
#include "records/fields/Fields.h"

namespace records {

namespace {
void txtColor1_Change(MainForm& f) {
    for (auto word : ColorWords)
        if (selectedItem(f.list("List6")) == word) {
            f.s.RecBuf.setField("Color1", word);
            f.box("txtColor1").setText(std::string(word));
        }
}
} // namespace

void wireColorField(MainForm& f) {
    f.ctl("txtColor1").events().change = f.proc([&f](int) { txtColor1_Change(f); });
}

} // namespace records
