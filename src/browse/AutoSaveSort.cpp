#include "browse/AutoSaveSort.h"

#include "browse/SortRun.h"
#include "records/AutoSaveNotes.h"
#include "platform/text/VbText.h"

namespace browse {

using app::MainForm;

namespace {

constexpr int kAny = -1;

// First matching row wins; an empty text matches whatever the box shows.
struct AutoSaveRow {
    int newRecordMode;
    int editMode;
    std::string_view autoSave;
    std::string_view autoSort;
    AutoSaveOutcome outcome;
};

constexpr AutoSaveRow kAutoSaveTable[] = {
    {1, kAny, "Auto Save Off", "", AutoSaveOutcome::NoticeOnly},
    {1, kAny, "Auto Save On", "Auto Sort On", AutoSaveOutcome::SaveSortAndFinish},
    {1, kAny, "", "", AutoSaveOutcome::SaveAndSort},
    {0, 1, "", "", AutoSaveOutcome::SaveAndSort},
    // Only browsing: the edit guard sends the focus through this box, and
    // writing the boxes back then would store what nobody typed.
    {0, kAny, "", "", AutoSaveOutcome::Nothing},
};

bool matches(int want, int have) { return want == kAny || want == have; }
bool matches(std::string_view want, std::string_view have) { return want.empty() || want == have; }

void writeLast(MainForm& f) {
    f.s.LastRecNo = std::to_string(f.s.CurrentRecord);
    if (auto written = f.files.replaceLine(kLastFile, platform::Str(f.s.CurrentRecord) + " ");
        !written)
        throw app::FileError("The record was saved and sorted, but its number could not be written to \"" +
                                 std::string(kLastFile) + "\".\r\n" + written.message);
}

} // namespace

AutoSaveOutcome AutoSaveOutcomeFor(int newRecordMode, int editMode, std::string_view autoSaveShows,
                                   std::string_view autoSortShows) {
    for (const auto& row : kAutoSaveTable)
        if (matches(row.newRecordMode, newRecordMode) && matches(row.editMode, editMode) &&
            matches(row.autoSave, autoSaveShows) && matches(row.autoSort, autoSortShows))
            return row.outcome;
    return AutoSaveOutcome::Nothing;
}

void txtRatings_LostFocus(MainForm& f) {
    const auto outcome = AutoSaveOutcomeFor(f.s.NewRecordMode, f.s.EditMode, f.box("txtAutoSave").text(),
                                            f.box("txtAutoSort").text());
    if (outcome == AutoSaveOutcome::Nothing) return;

    f.files.close(kIndexFile);
    auto& status = f.ctl("lblSorting");
    if (outcome == AutoSaveOutcome::SaveSortAndFinish) status.setCaption(app::kAutoSaveNote);
    if (outcome == AutoSaveOutcome::NoticeOnly) {
        app::ShowAutoSaveOffNotice(f);
        return;
    }

    for (auto list : {"List4", "List5", "List6"}) f.ctl(list).setVisible(false);
    f.WriteRecord();
    f.ctl("cmdPrevious").setEnabled(true);
    SortIndexFiles(f);
    // Only once the sort has stood: a failed one leaves the entry as it was,
    // and Save then writes the record again.
    if (f.s.NewRecordMode == 1) f.s.EditMode = 0;

    if (outcome == AutoSaveOutcome::SaveSortAndFinish) {
        f.ctl("cmdSave").setFocus();
        f.cmdSave_Click();
        f.optNotesoff_Click();
    }
    writeLast(f);
}

void installAutoSaveAndSort(MainForm& f) {
    f.browse.txtRatings_LostFocus = [&f] { f.guarded([&f] { txtRatings_LostFocus(f); }); };
}

} // namespace browse
