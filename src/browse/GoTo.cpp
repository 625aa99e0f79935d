#include "browse/GoTo.h"

#include "browse/AutoSaveSort.h"
#include "browse/OpenWork.h"
#include "browse/IndexWalk.h"
#include "records/RecordCommands.h"

#include "platform/dialogs/MsgBox.h"
#include "platform/forms/MenuItem.h"
#include "platform/text/VbText.h"

#include <cctype>
#include <optional>

namespace browse {
using app::MainForm;

namespace {
constexpr int kLastFileNumber = 3;
// With the trailing blank these messages have always carried.
constexpr const char* kEndTitle = "Reelkeep Vantor Edition ";

bool namesRecord(const MainForm& f, std::int64_t n) { return n >= 1 && n <= f.s.RecordCount; }

void endOfFile(MainForm& f) {
    f.notice("End of file!", kEndTitle);
    f.cmdReset_Click();
}

// Leaves any view for plain record order, with the command's heading.
void leaveViews(MainForm& f, const char* heading) {
    f.files.close(kIndexFile);
    f.s.IndexPos = 0;
    f.ctl("lblHead").setCaption(heading);
    f.s.ViewMode.clear();
    f.ctl("cmdPrevious").setEnabled(true);
}

// The genre name box is filled only by the code box's Change, which the
// same code written again does not raise: both are emptied, so that the
// code ShowRecord writes names its genre again (a record whose genre is no
// code then shows no name rather than the one before).
void emptyGenreBoxes(MainForm& f) {
    f.box("txtGenre").setText("");
    f.box("txtGenreList").setText("");
}

// Shows record n for Find By File No. and Find Last Record. The boxes that
// ShowRecord fills only from a word it knows are emptied first, so none
// keeps the word of the record shown before.
void showRecordNumber(MainForm& f, std::int64_t n) {
    if (!namesRecord(f, n)) {
        endOfFile(f);
        return;
    }
    records::CatalogRecord record = app::ReadAhead(f, n);
    f.s.CurrentRecord = static_cast<decltype(f.s.CurrentRecord)>(n);
    for (auto name : {"txtColor1", "txtLetter", "txtCLV1"}) f.box(name).setText("");
    f.s.RecBuf = std::move(record);
    emptyGenreBoxes(f);
    f.ShowRecord();
}

// The text of "Last" as a whole number: the whole text (blanks around it
// aside) must be a number, rounded half to even; nullopt otherwise.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    const std::string trimmed = platform::Trim(text);
    std::size_t i = trimmed.starts_with('-') || trimmed.starts_with('+') ? 1 : 0;
    int digits = 0;
    bool point = false;
    for (; i < trimmed.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(trimmed[i]))) ++digits;
        else if (trimmed[i] == '.' && !point) point = true;
        else return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    return platform::ValInt(trimmed);
}
} // namespace

void mnuFile_Click(MainForm& f) {
    auto& s = f.s;
    SettleOpenWorkFirst(f);
    leaveViews(f, "    Viewing All Files Numerically");
    s.FileNoText = platform::InputBox(f.app, "Enter File No To Search:", "Reelkeep Vantor Edition");
    if (s.FileNoText.empty()) {
        f.cmdReset_Click();
        return;
    }
    s.RowMatched = 1;
    // The leading number of the answer, halves to the even neighbour; a
    // blank ends it ("1 2" is record 1), and an answer that does not begin
    // with a number counts as 0.
    const std::int64_t n = platform::ValInt(s.FileNoText, platform::ValBlanks::EndNumber);
    s.IndexRecNo = n;
    s.FileNumber = 1;
    showRecordNumber(f, n);
}

void mnuLast_Click(MainForm& f) {
    auto& s = f.s;
    SettleOpenWorkFirst(f);
    leaveViews(f, "    Viewing Last File Entered");
    s.IndexRecNo = s.RecordCount;
    s.FileNumber = 1;
    showRecordNumber(f, s.RecordCount);
}

void mnuLastEntry_Click(MainForm& f) {
    auto& s = f.s;
    SettleOpenWorkFirst(f);
    // A missing or empty file leaves the number read before; a text that is
    // no number shows the current record again.
    if (std::string item; f.files.readFirstItem(kLastFileNumber, kLastFile, item)) s.LastRecNo = item;
    const std::int64_t n = WholeNumber(s.LastRecNo).value_or(s.CurrentRecord);
    if (!namesRecord(f, n)) {
        endOfFile(f);
        return;
    }
    records::CatalogRecord record = app::ReadAhead(f, n);
    s.CurrentRecord = static_cast<decltype(s.CurrentRecord)>(n);
    s.RecBuf = std::move(record);
    emptyGenreBoxes(f);
    f.box("txtLetter").setText("");
    f.ShowRecord();
}

void wireGoToCommands(MainForm& f) {
    const std::pair<const char*, void (*)(MainForm&)> items[] = {
        {"mnuFile", mnuFile_Click}, {"mnuLast", mnuLast_Click}, {"mnuLastEntry", mnuLastEntry_Click}};
    for (const auto& item : items) {
        // A plain variable: clang 14 refuses a lambda that captures a
        // structured binding.
        void (*procedure)(MainForm&) = item.second;
        f.w.menu(item.first).onClick() = [&f, procedure] { f.guarded([&f, procedure] { procedure(f); }); };
    }
}

} // namespace browse
