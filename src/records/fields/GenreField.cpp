// The genre code box with the genre's name beside it, and the genre list.
#include "records/Codes.h"
#include "records/fields/Fields.h"

namespace records {

namespace {
void txtGenre_Change(MainForm& f) {
    const std::string code = f.box("txtGenre").text();
    if (code.empty() || code == "  ") f.box("txtGenreList").setText(std::string(16, ' '));
    for (const auto& g : GenreCodes)
        if (f.box("txtGenre").text() == g.code) f.box("txtGenreList").setText(std::string(g.name));
}
} // namespace

void wireGenreField(MainForm& f) {
    f.ctl("txtGenre").events().change = f.proc([&f](int) { txtGenre_Change(f); });
}

} // namespace records
