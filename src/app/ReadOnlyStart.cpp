#include "app/ReadOnlyStart.h"

#include "app/MainForm.h"
#include "platform/files/PosixIo.h"
#include "platform/files/Replacement.h"
#include "records/CatalogRecord.h"
#include "records/RecordFileCheck.h"

#include <cerrno>
#include <filesystem>

namespace app {

namespace {

const std::string kOpensReadOnly = "\r\nIt opens read-only: records can be viewed, but nothing can be saved";
const std::string kUntilPutRight = kOpensReadOnly + " until this is put right.";
const std::string kNothingShown = "\r\nNo record can be shown or saved until this is put right.";

// The folder as a person knows it: the program is started in its
// catalogue's folder, and "." would not say which one that is.
std::string shownFolder(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    if (error) return folder;
    std::string shown = absolute.lexically_normal().string();
    if (shown.size() > 1 && shown.back() == '/') shown.pop_back();
    return shown;
}

// The reason alone, after the "Cannot write "name": " a failure puts before it.
std::string reasonOf(const std::string& message) {
    const std::size_t colon = message.find(": ");
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

} // namespace

ReadOnlyVerdict JudgeCatalogue(platform::FileTable& files, int number) {
    const std::string name = records::kRecordFile;
    if (auto opened = files.openRandom(number, name, static_cast<int>(records::kRecordLength)); !opened)
        return {"its file cannot be opened (" + reasonOf(opened.message) + ")",
                "The catalogue file cannot be opened.\r\n" + opened.message + kNothingShown};
    std::string first;
    if (auto read = files.get(number, 1, first); !read) {
        files.close(number);
        return {"its file cannot be read (" + reasonOf(read.message) + ")",
                "The catalogue file cannot be read.\r\n" + read.message + kNothingShown};
    }
    if (auto refused = files.putRefusal(number); !refused)
        return {"its file cannot be written (" + reasonOf(refused.message) + ")",
                "The catalogue file can be read but not written.\r\n" + refused.message + kUntilPutRight};
    // A folder whose file system keeps no locks leaves the catalogue as it
    // always was; only a lock held elsewhere makes this copy read-only.
    if (auto locked = files.lockExclusive(name); !locked && locked.osError == EWOULDBLOCK)
        return {"another copy of the program has it open",
                "The catalogue in this folder is open elsewhere, in another copy of the program." + kOpensReadOnly +
                    " here, so that the two cannot overwrite each other's films."};
    // Every file but the records is written as a new file renamed into place.
    if (int error = platform::posix::probeNewFile(files.folder(), name); error != 0) {
        const std::string reason = platform::posix::errorText(error);
        return {"its folder takes no new file (" + reason + ")",
                "The catalogue's folder takes no new file.\r\nCannot make a file in \"" + shownFolder(files.folder()) +
                    "\": " + reason + kUntilPutRight};
    }
    // Whatever would let a Save write one film over another.
    const auto shape = records::CheckRecordFile(files.lof(number), first);
    if (!shape.problem.empty())
        return {"its file is not a sound catalogue", std::string("The catalogue file \"") + records::kRecordFile +
                                                         "\" is not a sound catalogue: " + shape.problem + "." +
                                                         kUntilPutRight};
    return {};
}

std::string DecideReadOnly(MainForm& f) {
    constexpr int kRecordFileNumber = 1; // the number the main window's load reads it through
    const ReadOnlyVerdict verdict = JudgeCatalogue(f.files, kRecordFileNumber);
    if (verdict.why.empty()) return {};
    f.files.makeReadOnly(verdict.why);
    f.w.setTitleNote(" (read-only)");
    return verdict.notice;
}

} // namespace app
