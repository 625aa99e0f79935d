// The record file "Movkem.Dat", file number 1: reading a record into RecBuf
// and WriteRecord with its leading-article rule and first-record bookkeeping.
#include "app/MainForm.h"
#include "records/TitleArticles.h"

namespace app {
using namespace records;

FileError RecordReadError(std::int64_t number, const platform::FileStatus& st) {
    // A file replaced or changed from outside could be read; it is just no
    // longer the catalogue.
    if (platform::heldFileGone(st))
        return FileError("Record " + std::to_string(number) + " of " + kRecordFile + " is not shown.\r\n" + st.message);
    return FileError("Record " + std::to_string(number) + " could not be read from " + kRecordFile + ".\r\n" +
                     st.message);
}

void MainForm::readRecord(std::int64_t number) {
    std::string bytes;
    if (auto st = files.get(s.FileNumber, number, bytes); !st) throw RecordReadError(number, st);
    s.RecBuf = CatalogRecord(std::move(bytes));
}

void MainForm::WriteRecord() {
    const CatalogRecord before = s.RecBuf;
    const std::int64_t recordBefore = s.CurrentRecord;

    s.RecBuf.setField("Title", MoveLeadingArticle(box("txtTitle").text()));
    for (const auto& f : kFields) {
        if (f.name == "Title" || f.box.empty()) continue;
        s.RecBuf.setField(f, fieldBox(f).text());
    }
    s.RecBuf.setEol();
    if (s.CurrentRecord == 0) s.CurrentRecord = 1;

    const platform::FileStatus st = files.put(s.FileNumber, s.CurrentRecord, s.RecBuf.bytes());
    if (!st && !st.written) {
        // Not stored in the catalogue: leave the record, its number and the
        // counts as they were, so the typed record can still be saved later.
        // Where it went into the file before a look found that file replaced,
        // changed or not to be looked at, the words say so themselves.
        s.RecBuf = before;
        s.CurrentRecord = recordBefore;
        throw FileError((st.inFile ? std::string() : std::string("The record could not be saved.\r\n")) +
                        st.message + "\r\nYour typed record is still on the screen.");
    }

    if (s.RecordCount == 1) {
        s.RecordCount = 2;
        s.CountAhead = 1;
    }
    if (s.CurrentRecord == 2) s.CountAhead = 0;
    // The record is stored and every reader sees it, but its keeping is in
    // doubt: the person is told, and the save goes on.
    if (!st) notice(st.message);
}

} // namespace app
