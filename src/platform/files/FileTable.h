#pragma once
// Numbered files 1-5 as the run time offers them: random access by 1-based
// record number with a fixed record length, first-item line input, LOF,
// Close and FileCopy; one-line files replaced whole. Names are relative to the table's folder.
// No failure is silent: every call that can fail returns a FileStatus whose
// message the caller can show.

#include "platform/disk/FileLock.h"
#include "platform/files/FileStatus.h"
#include "platform/files/HeldFiles.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace disk {
class ReadOnlyFolder;
struct Appended;
}

class FileTable {
public:
    static constexpr int kMaxNumber = 5;

    explicit FileTable(std::string folder = ".");
    ~FileTable();
    FileTable(const FileTable&) = delete;
    FileTable& operator=(const FileTable&) = delete;

    const std::string& folder() const { return folder_; }
    std::string pathOf(const std::string& name) const;

    // What opening a missing file for random access does: create it (the
    // record file), or read it as an empty file and create nothing, neither
    // in the folder nor where a link points (the indexes, which only the
    // sort engine writes); its puts then fail. CreateNew only makes it, in
    // one step that fails with EEXIST where anything stands under the name
    // (a link to nothing too), so a file nobody has judged is never opened
    // for writing. Fails makes nothing and fails with ENOENT (the start,
    // which leaves a missing file for the main window to make).
    enum class Missing { Create, ReadsEmpty, CreateNew, Fails };
    // Open for random access: read and write, a missing file as `missing`
    // says; a link to a file that is not there is never followed to make
    // one, it fails saying where it points. A file that may not be written
    // opens for reading; each put then fails. Once the catalogue is open
    // read-only, every file opens for reading and a missing one reads as
    // empty. Only a regular file opens: a pipe or a device fails as
    // unreadable, never opened. A name under which a file is held
    // (holdOpenFile) opens that very file, wherever the name leads now, so
    // that nothing of another file is ever read as the catalogue; the caller
    // judges it (heldFileStands).
    FileStatus openRandom(int number, const std::string& name, int recordLength, Missing missing = Missing::Create);
    // Reads record `record` (1-based) into buf (recordLength bytes). Past the
    // end of the file, and for the part of a short last record, the bytes
    // read are blanks.
    FileStatus get(int number, std::int64_t record, std::string& buf);
    // Reads `count` records from `first` on in one transfer, for readers that
    // walk many records: buf holds the bytes the file has there (shorter
    // than count records at the end of the file, empty past it).
    FileStatus getRecords(int number, std::int64_t first, std::int64_t count, std::string& buf);
    // Writes buf (cut or blank-padded to the record length) as record
    // `record`; past the end the file grows (a gap is filled with blanks).
    // A record inside the file is written in its place; one at or past the
    // end is appended, at the end the file really has as it goes in, so
    // that nothing another program appended is written over, and a file cut
    // or grown meanwhile shows in its length. A write that fails part-way
    // takes back only its own appended bytes.
    // It returns once the record is on the disk; a flush that fails after
    // the bytes are in fails `written`, saying so.
    FileStatus put(int number, std::int64_t record, const std::string& buf);

    // Open for input (must exist, a regular file); never waits on a pipe.
    FileStatus openInput(int number, const std::string& name);
    // Reads the next line's first item: up to the first comma or the line
    // end, the blanks around it dropped; a quoted item reads to its closing
    // quote. The rest of the line is passed over.
    // Fails at the end of the file.
    FileStatus inputItem(int number, std::string& item);
    // Reads the next whole line (without CR LF). Fails at the end of the file.
    FileStatus lineInput(int number, std::string& line);
    // Input file: no byte left. Random file: the last get ran past the end.
    // A number not open: true.
    bool eof(int number) const;

    // Length in bytes of an open file (0 for a number not open).
    std::int64_t lof(int number);
    // Length of a named file, -1 when it is missing.
    std::int64_t fileLen(const std::string& name) const;
    bool exists(const std::string& name) const;
    bool isOpen(int number) const;
    // For a file open for random access that could only be opened for
    // reading: the failure each of its puts meets; success otherwise.
    FileStatus putRefusal(int number) const;

    // The catalogue is open read-only because of `why` (words that follow
    // "because"): from now on, for as long as this table lives, every write
    // of the process into the folder is refused with that reason (the
    // records, the one-line files, a copy, the sort engine's output, a
    // report's PDF), and nothing there is made, removed or swept. Writes
    // elsewhere (a copy to a drive) go on. The first reason stays.
    void makeReadOnly(std::string why);
    bool readOnly() const;
    // Success while the folder may be written; else the failure every write
    // into it meets, saying why and that `what` did not happen. A command
    // that would take long or ask first asks this before it starts.
    FileStatus readOnlyRefusal(const std::string& what) const;
    // An advisory lock on `name` (a file, or "." for the folder itself) held
    // as long as this table lives, so that a second program on the folder
    // can tell that it is not alone; the system drops it with the process,
    // so a crash leaves none behind. A lock held elsewhere fails with
    // EWOULDBLOCK.
    FileStatus lockExclusive(const std::string& name);
    // Holds the file open as `number` as the one file the program works on
    // under its name: its lock is taken through the name and kept only when
    // the name still leads to that very file, and a descriptor of it stays
    // open for the whole run, whatever the lock does and whichever numbers
    // are closed, so that its inode number never passes to a file made anew
    // under the name. From then on every put into a file open under that
    // name goes only into this very file, only while the name still leads to
    // it and only while nothing but the program has written it
    // (heldFileStands). Fails with EWOULDBLOCK, nothing held, when another
    // open of it holds the lock; with disk::kReplacedMeanwhile, nothing
    // held, when a file was put under the name since it was opened. A file
    // system that keeps no locks fails the lock with its errno, and the file
    // is held all the same, unlocked.
    FileStatus holdOpenFile(int number);
    // Success while `name` still leads to the file held under it, every
    // number open under that name reads and writes that very file, and the
    // file's length and time of last change are what the program's own last
    // write left (or what it held at its open); or while nothing is held
    // under the name. Otherwise the file was replaced
    // (disk::kReplacedMeanwhile), moved out of its folder or deleted
    // (disk::kGoneFromFolder) or changed in place from outside
    // (disk::kChangedOutside) since it was opened: the table turns
    // read-only, and the failure tells the person what happened and to start
    // the program again. A look that fails is told as itself ("Cannot look
    // at", its errno) and changes nothing: the next call looks again.
    // `when` says what the failure refuses: a write, or a read.
    FileStatus heldFileStands(const std::string& name, HeldFiles::When when = HeldFiles::When::BeforeTheWrite);
    // Whether this table was made read-only, at the start or since.
    bool madeReadOnly() const { return readOnly_ != nullptr; }
    const std::string& nameOf(int number) const;

    // Where `number` could not be opened again as `name` (the record file as
    // the copy window goes): the next get, getRecords, put or lof on it
    // opens it first, as openRandom with `missing` would, and a file held
    // under the name is judged as at every put, the same held file and
    // unchanged; a failure of either is that call's. Until it opens, each
    // of them tries again. Closing or opening the number forgets it.
    void openAgainAtNextUse(int number, const std::string& name, int recordLength, Missing missing);

    // Closing a number that is not open does nothing.
    void close(int number);
    void closeAll();

    // Copies every byte, replacing `to`. The file held under `from`
    // (holdOpenFile) is copied only as the program holds it, through its own
    // descriptor, and only while heldFileStands says so before the copy and
    // again once every byte is read; otherwise nothing is copied and that
    // failure is returned. The copy is written beside `to`
    // under a temporary name and renamed into place once whole, so a copy
    // cut short leaves the old `to` as it was; a failing copy removes its
    // temporary file, and one left by a killed copy goes with the next copy
    // to the same name. Copying a file onto itself fails and leaves it whole.
    // A catalogue that a running copy of the program holds is never replaced
    // (see lockExclusive): the copy tries the locks of `to`'s folder and of
    // `to` (through a link, of the file it leads to) and holds them until it
    // stands; where nothing stood at `to`, it goes in only while the name is
    // still free. Held, it fails with EWOULDBLOCK and writes nothing; a lock
    // that cannot be tried fails with disk::kHoldUntold, saying why; a file
    // that came to stand at `to` while the copy was written fails with
    // disk::kAppearedMeanwhile, nothing replaced. The copy itself is the
    // disk layer's (disk::guardedCopy); this tells how it ended in words.
    FileStatus fileCopy(const std::string& from, const std::string& to);
    // The date and time of last change and the length of a named file.
    FileStatus fileDateTime(const std::string& name, std::time_t& when, std::int64_t& length) const;

    // One-line files: the first item of the first line of `name`, read
    // through `number` (closed again). Only the first line, and at most its
    // first kOneLineLimit bytes, is read, however large the file.
    static constexpr std::int64_t kOneLineLimit = 4096;
    FileStatus readFirstItem(int number, const std::string& name, std::string& item);
    // Makes `name` hold the one line and CR LF, through disk::Replacement:
    // all at once and on the disk, a crash or a failure leaves the old line;
    // a link named `name` is replaced, its target never written. A folder, a
    // pipe or a device of that name fails and stays as it is.
    // A read-only catalogue refuses it, saying that `what` did not happen
    // (by default, that the file was not written).
    FileStatus replaceLine(const std::string& name, const std::string& text, const std::string& what = {});

private:
    struct Slot;
    Slot* slot(int number) const;
    // The slot open as `number`, opened first where openAgainAtNextUse
    // asked, for `use` (a read or a write); the failure when it cannot be.
    FileStatus openedForUse(int number, Slot*& open, HeldFiles::When use);
    // A put into `name` whose write failed with `error`, the file `lookedLength`
    // long at the look before it: in place (`appended` null), whatever
    // reached the file is the program's own; appended, where its bytes went,
    // and whether some of them could not be taken back (`ownBytesLeft`).
    // Says what the write left, and what another program's change was found.
    FileStatus failedWrite(const std::string& name, int error, std::int64_t lookedLength,
                           const disk::Appended* appended, bool ownBytesLeft);
    // A write of `name` that failed with `error`: a refusal in a read-only
    // catalogue's folder says that `what` (by default, that `name` was not
    // written) did not happen, any other failure names the file.
    FileStatus writeFailure(const std::string& name, int error, const std::string& what = {}) const;

    std::string folder_;
    std::unique_ptr<Slot> slots_[kMaxNumber + 1];
    struct Reopen {
        std::string name;
        int recordLength;
        Missing missing;
    };
    std::optional<Reopen> reopen_[kMaxNumber + 1];
    // What judging a number opened again found, where lof, which tells no
    // failure, opened it: the next call that can tell it does.
    std::optional<FileStatus> untold_[kMaxNumber + 1];
    std::unique_ptr<disk::ReadOnlyFolder> readOnly_;
    std::map<std::string, disk::FileLock> locks_; // by the name locked
    // The files open under this name, as each was when it was opened.
    std::vector<struct stat> openUnder(const std::string& name) const;
    HeldFiles held_{[this](std::string why) { makeReadOnly(std::move(why)); }};
};

} // namespace platform
