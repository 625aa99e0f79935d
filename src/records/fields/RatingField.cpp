// The MPAA or TV rating box and the rating list.
#include "records/Codes.h"
#include "records/fields/Fields.h"

namespace records {

namespace {
void txtRating_Change(MainForm& f) {
    for (auto rating : RatingCodes)
        if (selectedItem(f.list("List2")) == rating) f.box("txtRating").setText(std::string(rating));
}
} // namespace

void wireRatingField(MainForm& f) {
    f.ctl("txtRating").events().change = f.proc([&f](int) { txtRating_Change(f); });
}

} // namespace records
