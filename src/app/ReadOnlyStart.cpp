#include "app/ReadOnlyStart.h"

#include "app/MainForm.h"
#include "browse/AutoSaveSort.h"
#include "platform/disk/PosixIo.h"
#include "platform/disk/Replacement.h"
#include "records/CatalogRecord.h"
#include "records/Codes.h"
#include "records/ColorScheme.h"
#include "records/RecordFileCheck.h"
#include "records/SwitchSettings.h"

#include <cerrno>
#include <filesystem>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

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

// Every file the program replaces in the catalogue's folder (the records
// are written in place): switches, colours, start-up flags, "Last", the
// indexes and their counts.
std::vector<std::string> replacedFiles() {
    std::vector<std::string> names = {"Fo", "Fo1", browse::kLastFile, std::string(records::kTitleIndexFile),
                                      std::string(records::kTitleCountFile)};
    for (const auto& sw : kSwitchSettings) names.emplace_back(sw.file);
    for (const auto& colour : kColorSettings) names.emplace_back(colour.file);
    for (const auto& format : records::FormatCodes) {
        names.emplace_back(format.indexFile);
        names.emplace_back(format.countFile);
    }
    return names;
}

// In a folder with the sticky bit that is not ours, only a file's owner may
// rename over it: a file of the program's there that belongs to another
// user would fail each write after its question. Root may replace any.
std::string anotherUsersFile(const std::string& folder) {
    struct stat shared {};
    const uid_t me = ::geteuid();
    if (me == 0 || ::stat(folder.c_str(), &shared) != 0 || !(shared.st_mode & S_ISVTX) || shared.st_uid == me)
        return {};
    for (const std::string& name : replacedFiles()) {
        struct stat file {};
        if (::lstat((std::filesystem::path(folder) / name).c_str(), &file) == 0 && file.st_uid != me) return name;
    }
    return {};
}

// Whether anything stands under `path`, a link to nothing included.
bool nameStands(const std::string& path) {
    std::error_code unreadable;
    return std::filesystem::symlink_status(path, unreadable).type() != std::filesystem::file_type::not_found;
}

bool HeldElsewhere(const platform::FileStatus& lock) { return !lock && lock.osError == EWOULDBLOCK; }

// A file the program could not keep open for the run: what its own writes
// leave on it could not be told from another's, so none is made.
bool NotKeptOpen(const platform::FileStatus& hold) { return !hold && hold.osError == platform::disk::kNotKeptOpen; }

ReadOnlyVerdict NotKeptOpenVerdict(const platform::FileStatus& hold) {
    return {"its file cannot be kept open (" + reasonOf(hold.message) + ")",
            "The catalogue file cannot be kept open.\r\n" + hold.message + kUntilPutRight};
}

ReadOnlyVerdict HeldVerdict() {
    return {"another copy of the program has it open",
            "The catalogue in this folder is open elsewhere, in another copy of the program." + kOpensReadOnly +
                " here, so that the two cannot overwrite each other's films."};
}

// A judgement that finds the record file replaced between its open and its
// lock (a file put under its name just then) is made again on the file that
// stands now; a name replaced at every try counts as held.
constexpr int kJudgements = 8;

// Nothing here makes, removes or sweeps a file until every other cause has
// been ruled out: only the last trial, whether the folder takes a new file,
// makes one (and removes it again), and that only for a catalogue that may
// otherwise be written. A missing record file is left for the main window's
// load to make, so a start that ends before it leaves the folder as it was.
ReadOnlyVerdict judgeOnce(platform::FileTable& files, int number, bool& replacedMeanwhile) {
    const std::string name = records::kRecordFile;
    // The folder's lock comes first, before the record file is looked for:
    // a copy onto this folder from another program tries it, so once it is
    // held no copy lands here unseen, and whatever stands here now is the
    // file judged. The folder is there before its record file is, so two
    // copies started at once on a fresh folder meet on it too. Held
    // elsewhere, the file is still opened below so that its records show.
    const bool folderHeld = HeldElsewhere(files.lockExclusive("."));
    bool present = nameStands(files.pathOf(name));
    std::string first;
    if (present) {
        // Never made here: a file moved away between the look and the open
        // is judged as missing, and the main window's load makes it.
        auto opened = files.openRandom(number, name, static_cast<int>(records::kRecordLength),
                                       platform::FileTable::Missing::Fails);
        if (!opened && opened.osError == ENOENT && !nameStands(files.pathOf(name))) present = false;
        else if (!opened)
            return {"its file cannot be opened (" + reasonOf(opened.message) + ")",
                    "The catalogue file cannot be opened.\r\n" + opened.message + kNothingShown};
    }
    if (present) {
        if (auto read = files.get(number, 1, first); !read) {
            files.close(number);
            return {"its file cannot be read (" + reasonOf(read.message) + ")",
                    "The catalogue file cannot be read.\r\n" + read.message + kNothingShown};
        }
        if (auto refused = files.putRefusal(number); !refused)
            return {"its file cannot be written (" + reasonOf(refused.message) + ")",
                    "The catalogue file can be read but not written.\r\n" + refused.message + kUntilPutRight};
    }
    // The record file's own lock, taken on the very file just opened, stops
    // a second copy that reaches it through a link from elsewhere. A folder
    // whose file system keeps no locks leaves the catalogue as it always
    // was; only a lock held elsewhere makes this copy read-only.
    if (folderHeld) return HeldVerdict();
    if (present) {
        const platform::FileStatus lock = files.holdOpenFile(number);
        if (HeldElsewhere(lock)) return HeldVerdict();
        if (NotKeptOpen(lock)) return NotKeptOpenVerdict(lock);
        if (!lock && lock.osError == platform::disk::kReplacedMeanwhile) {
            files.close(number);
            replacedMeanwhile = true;
            return HeldVerdict();
        }
    }
    if (present) {
        // Whatever would let a Save write one film over another.
        const auto shape = records::CheckRecordFile(files.lof(number), first);
        if (!shape.problem.empty())
            return {"its file is not a sound catalogue", std::string("The catalogue file \"") +
                                                             records::kRecordFile + "\" is not a sound catalogue: " +
                                                             shape.problem + "." + kUntilPutRight};
    }
    if (const std::string held = anotherUsersFile(files.folder()); !held.empty())
        return {"its folder keeps another user's files from being replaced",
                "The catalogue's folder keeps another user's files from being replaced.\r\n\"" + held + "\" in \"" +
                    shownFolder(files.folder()) +
                    "\" belongs to another user, and the folder lets only a file's owner replace it." +
                    kUntilPutRight};
    // Every file but the records is written as a new file renamed into place.
    if (int error = platform::disk::probeNewFile(files.folder(), name); error != 0) {
        const std::string reason = platform::disk::errorText(error);
        return {"its folder takes no new file (" + reason + ")",
                "The catalogue's folder takes no new file.\r\nCannot make a file in \"" + shownFolder(files.folder()) +
                    "\": " + reason + kUntilPutRight};
    }
    return {};
}

} // namespace

ReadOnlyVerdict JudgeCatalogue(platform::FileTable& files, int number) {
    ReadOnlyVerdict verdict;
    for (int judged = 0; judged < kJudgements; ++judged) {
        bool replacedMeanwhile = false;
        verdict = judgeOnce(files, number, replacedMeanwhile);
        if (!replacedMeanwhile) break;
    }
    return verdict;
}

namespace {

std::string turnReadOnly(MainForm& f, const ReadOnlyVerdict& verdict) {
    f.files.makeReadOnly(verdict.why);
    f.w.setTitleNote(" (read-only)");
    return verdict.notice;
}

} // namespace

std::string DecideReadOnly(MainForm& f) {
    constexpr int kRecordFileNumber = 1; // the number the main window's load reads it through
    const ReadOnlyVerdict verdict = JudgeCatalogue(f.files, kRecordFileNumber);
    // What killed writers left in the folder goes once, whatever its name:
    // one of a file never written again would otherwise stay for good.
    if (verdict.why.empty()) {
        platform::disk::sweepFolderOnce(f.files.folder());
        return {};
    }
    return turnReadOnly(f, verdict);
}

std::string HoldMadeRecordFile(MainForm& f, int number) {
    const platform::FileStatus lock = f.files.holdOpenFile(number);
    // Replaced since it was made: whatever put a file there holds it.
    if (HeldElsewhere(lock) || (!lock && lock.osError == platform::disk::kReplacedMeanwhile))
        return turnReadOnly(f, HeldVerdict());
    if (NotKeptOpen(lock)) return turnReadOnly(f, NotKeptOpenVerdict(lock));
    return {};
}

std::string MakeRecordFile(MainForm& f, int number) {
    const platform::FileStatus made = f.files.openRandom(number, records::kRecordFile,
                                                         static_cast<int>(records::kRecordLength),
                                                         platform::FileTable::Missing::CreateNew);
    if (made) return HoldMadeRecordFile(f, number);
    // A file came to stand there since the start looked (another program's
    // copy finishing, say): judged as at any start before it is written.
    if (made.osError == EEXIST) {
        const ReadOnlyVerdict verdict = JudgeCatalogue(f.files, number);
        return verdict.why.empty() ? std::string() : turnReadOnly(f, verdict);
    }
    return "The catalogue file cannot be opened.\r\n" + made.message + kNothingShown;
}

} // namespace app
