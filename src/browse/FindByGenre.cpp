#include "browse/FindByGenre.h"

#include "browse/IndexWalk.h"
#include "browse/LeaveOver.h"
#include "browse/OpenWork.h"
#include "records/Codes.h"

#include "platform/dialogs/MsgBox.h"
#include "platform/forms/MenuItem.h"
#include "platform/text/VbText.h"

namespace browse {
using app::MainForm;

namespace {
constexpr const char* kSearchTitle = "GENRE SEARCH";
const std::string kPrompt = std::string("Enter Genre To Search:  Use 2 Letter Abbreviation ") + "\n\r" +
                            "AA  Action Adventure" + "\n\r" + "CO  Comedy" + "\n\r" + "DR  Drama";

// Asks for the code and sets the walk at line 1 of the title index; false
// when the answer is empty (the search has then returned through Reset).
bool askForGenre(MainForm& f) {
    auto& s = f.s;
    const std::string answer = platform::InputBox(f.app, kPrompt, "Search For Genre");
    s.GenreFilter = answer;
    if (answer.empty()) {
        f.cmdReset_Click();
        return false;
    }
    s.GenreFilter = platform::UCase(s.GenreFilter);
    // A text that is no code is named as typed, so the captions and the
    // not-found message never name the genre of an earlier search.
    const std::string name = GenreNameOf(s.GenreFilter);
    s.GenreName = name.empty() ? answer : name;
    s.CurrentRecord = 1;
    s.HitCount = 0;
    s.ScanBackward = 0;
    f.ctl("lblHead").setCaption("Viewing Files For " + s.GenreName + " Alphabetically");
    s.IndexPos = 1;
    return true;
}

// The walk cannot go on: the line names no record of the file, or the
// index is no longer the one the walk opened. A Reset that cannot read is
// passed over, the search left over the record it was shown on.
void endAtBrokenLine(MainForm& f, const ShownRecord& shown) {
    f.beep();
    f.notice("End of file encountered!");
    ResetOrLeaveOver(f, shown);
}

void walk(MainForm& f, const ShownRecord& shown) {
    auto& s = f.s;
    IndexWalk index(f);
    const int step = s.ScanBackward == 1 ? -1 : 1;
    for (;; s.IndexPos += step) {
        if (s.IndexPos < 1) {
            f.beep();
            f.notice("Top of file encountered!");
            s.CurrentRecord = 1;
            f.cmdReset_Click();
            return;
        }
        if (s.IndexPos > index.lines()) {
            f.beep();
            if (s.HitCount > 0) f.notice("End of file!", kSearchTitle);
            else f.notice("The search for \"" + s.GenreName + "\" genre was not found.", kSearchTitle);
            f.cmdReset_Click();
            return;
        }
        index.readLine(s.IndexPos);
        // A film stored without a title: passed over in the walk's direction.
        if (TitleBlank(s.IndexRec)) continue;
        if (s.IndexRecNo < 1 || s.IndexRecNo > s.RecordCount) {
            endAtBrokenLine(f, shown);
            return;
        }
        // A number the record file does not hold yet (the count runs ahead
        // during an entry) names a blank record: no film of any genre.
        if (!index.recordUsable()) continue;
        s.LastMatchPos = static_cast<int>(GenreMatchPos(index.genre(), s.GenreFilter));
        if (s.LastMatchPos == 0) continue;

        index.loadRecord();
        s.RowMatched = 1;
        s.CurrentRecord = static_cast<decltype(s.CurrentRecord)>(s.IndexRecNo);
        f.ShowRecord();
        f.ctl("lblHead").setCaption("Viewing Files For " + s.GenreName + "  Alphabetically");
        ++s.HitCount;
        return;
    }
}
} // namespace

std::string GenreNameOf(std::string_view code) {
    const std::string upper = platform::UCase(code);
    // The name as the genre list's item gives it ("MU = Musical"), which is
    // not always the name box's ("Musicals").
    for (const auto& genre : records::GenreCodes)
        if (genre.code == upper) return std::string(genre.item.substr(genre.item.find("= ") + 2));
    return {};
}

void mnuFindGenre_Click(MainForm& f) {
    auto& s = f.s;
    SettleOpenWorkFirst(f);
    // The search puts CurrentRecord at 1 before it reads: when it fails and
    // Reset cannot read either, this record goes back on the window.
    const ShownRecord shown = RecordShown(f);
    // Only a walk over the title index that this search or the genre list
    // left goes on.
    if (s.ViewMode != "Genre") {
        f.files.close(kIndexFile);
        s.IndexPos = 0;
    }
    s.BrowseMode = 3;
    f.ctl("cmdPrevious").setEnabled(true);
    f.ctl("cmdNext").setEnabled(true);
    f.ctl("lblHead").setCaption("Viewing Genre File Alphabetically");
    s.ViewMode = "Genre";

    if (s.IndexPos < 1) {
        if (!askForGenre(f)) return;
    } else if (!f.files.isOpen(kIndexFile) || f.files.nameOf(kIndexFile) != IndexFileFor("Genre")->indexFile) {
        endAtBrokenLine(f, shown);
        return;
    }
    try {
        OpenIndex(f, *IndexFileFor("Genre")); // a walk that goes on has it open already
        walk(f, shown);
    } catch (const app::FileError& e) {
        // The index cannot be opened, or it or a record can no longer be
        // read: the walk ends.
        f.notice(e.what());
        ResetOrLeaveOver(f, shown);
    }
}

void installFindByGenre(MainForm& f) {
    f.browse.mnuFindGenre_Click = [&f] { mnuFindGenre_Click(f); };
    f.w.menu("mnuFindGenre").onClick() = [&f] { f.guarded([&f] { f.browse.mnuFindGenre_Click(); }); };
}

} // namespace browse
