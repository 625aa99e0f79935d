#include "platform/files/FileTable.h"

#include "platform/files/FileTableSlot.h"

#include "platform/disk/FileLock.h"
#include "platform/disk/PosixIo.h"
#include "platform/disk/Replacement.h"
#include "platform/disk/ReadOnlyFolder.h"
#include "platform/disk/Seam.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Every transfer goes straight to the descriptor (pread, pwrite, appends) and
// nothing is buffered in the process, so a record put here is in the file
// the moment put() returns and any other reader (the sort engine, a copy)
// sees it.

namespace platform {

using namespace filewords;
using namespace filetable;
using disk::errorText;
using disk::openRegular;
using disk::readAt;
using disk::sizeOf;
using disk::writeAll;
using disk::kCatalogueReadOnly;

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// The refusal of a read-only catalogue: why, and that `what` did not happen.
FileStatus readOnlyFailure(const std::string& why, const std::string& what) {
    return FileStatus::failure(disk::readOnlyWords(why, disk::Starts::Sentence) +
                                   ".\r\nNothing is written into its folder, so " + what + ".",
                               kCatalogueReadOnly);
}

} // namespace

FileTable::FileTable(std::string folder) : folder_(std::move(folder)) {}

FileTable::~FileTable() { closeAll(); }

std::string FileTable::pathOf(const std::string& name) const {
    std::filesystem::path path(name);
    if (path.is_absolute()) return name;
    return (std::filesystem::path(folder_) / path).string();
}

FileTable::Slot* FileTable::slot(int number) const {
    if (number < 1 || number > kMaxNumber) return nullptr;
    return slots_[number].get();
}

bool FileTable::isOpen(int number) const { return slot(number) != nullptr; }

const std::string& FileTable::nameOf(int number) const {
    static const std::string none;
    Slot* s = slot(number);
    return s ? s->name : none;
}

namespace {

// A descriptor and the errno of its open, kept together so that nothing
// reads errno after another call has run.
struct Opened {
    int fd = -1;
    int error = 0;
};

Opened openThroughSeam(const std::string& path, int flags) {
    Opened opened;
    opened.error = disk::throughSeam(disk::Call::Open, path, [&] {
        opened.fd = openRegular(path, flags);
        return opened.fd < 0 ? errno : 0;
    });
    return opened;
}

// The failures after which a file may still be read.
bool writeForbidden(int error) { return error == EACCES || error == EROFS || error == EPERM || error == ETXTBSY; }

// A missing file is made only where its very name is missing. A link to a
// file that is not there (a catalogue on a drive not mounted) would be
// followed and the file made where the drive is hidden: say where it points.
std::optional<FileStatus> linkToNothing(const std::string& name, const std::string& path) {
    std::error_code unreadable;
    if (!std::filesystem::is_symlink(path, unreadable)) return std::nullopt;
    const std::string target = std::filesystem::read_symlink(path, unreadable).string();
    return ownFailure("Cannot open", name, ("it is a link to " + quotedName(target) + ", which is not there").c_str(), ENOENT);
}

// How a record at or past the file's end went in: 0, or the errno of the
// write; or its blank slots landed elsewhere than the look said. Where its
// own bytes went, and whether some of them stay in the file after a
// failure (they could not go again).
struct AppendedRecord {
    int error = 0;
    bool blanksElsewhere = false;
    disk::Appended ours;
    bool ownBytesLeft = false;
};

// A new film goes at the end the file really has as it goes in, not at an
// offset worked out from the look (`end`): another program's append in
// between keeps its bytes, and a cut leaves no hole of zeros. Either shows
// in where the bytes went and in the length they leave. The blank slots
// from `end` up to `offset` go first; where the file is `checked` and they
// do not end at `offset`, they went in after a change from outside: they go
// again and the record is not written, so that no blank slot is left ahead
// of a film over a file cut meanwhile. A write that fails takes its own
// bytes back.
AppendedRecord appendAtTheEnd(int fd, const std::string& path, std::int64_t end, std::int64_t offset,
                              std::string_view record, bool checked) {
    AppendedRecord appended;
    disk::Appended& ours = appended.ours;
    auto append = [&](std::string_view bytes) {
        return disk::throughSeam(disk::Call::Write, path, [&] { return disk::appendAll(fd, bytes, ours); });
    };
    // Only the program's own bytes are taken back, and only while the file
    // still ends where they end: what stood before them and what another
    // program added after them stay. Those that cannot go stay, and say so.
    auto takeBack = [&] {
        if (ours.began < 0) return;
        const int cut = !ours.unbroken ? EEXIST : disk::throughSeam(disk::Call::Truncate, path, [&] {
            if (sizeOf(fd) != ours.ended) return EEXIST;
            return ::ftruncate(fd, ours.began) == 0 ? 0 : errno;
        });
        appended.ownBytesLeft = cut != 0;
    };
    const std::string blanks(kChunk, ' ');
    for (std::int64_t at = end; at < offset && appended.error == 0;) {
        const std::size_t part = static_cast<std::size_t>(std::min<std::int64_t>(kChunk, offset - at));
        appended.error = append(std::string_view(blanks).substr(0, part));
        at += static_cast<std::int64_t>(part);
    }
    if (appended.error == 0 && offset > end && ours.ended != offset && checked) {
        takeBack();
        appended.blanksElsewhere = true;
        return appended;
    }
    if (appended.error == 0) appended.error = append(record);
    if (appended.error != 0) takeBack();
    return appended;
}

} // namespace

FileStatus FileTable::openRandom(int number, const std::string& name, int recordLength, Missing missing) {
    if (FileStatus free = checkFreeNumber(number, isOpen(number), name); !free) return free;
    if (recordLength < 1)
        return ownFailure("Cannot open", name, "Bad record length", EINVAL);
    const std::string path = pathOf(name);
    // A read-only catalogue neither makes a file nor holds one open for
    // writing: every put into it is refused all the same.
    const bool readOnlyFolder = disk::writeRefusedBecause(path).has_value();
    if (readOnlyFolder) missing = Missing::ReadsEmpty;
    int writeRefused = readOnlyFolder ? kCatalogueReadOnly : 0;
    Opened opened;
    if (held_.holds(name)) {
        // The file held under the name opens, wherever the name leads now:
        // nothing of another file is ever read or written as the catalogue.
        // Whoever opens it judges it (heldFileStands) and tells what was
        // found, which turns the table read-only where the name leads
        // elsewhere.
        disk::Descriptor held;
        if (const int error = held_.duplicate(name, path, held); error != 0) return osFailure("Cannot open", name, error);
        opened.fd = held.release();
    } else if (missing == Missing::CreateNew) {
        // Made in one step: whatever stands under the name is not opened.
        opened = openThroughSeam(path, O_RDWR | O_CREAT | O_EXCL);
        if (opened.error == EEXIST) return ownFailure("Cannot make", name, "a file stands there already", EEXIST);
    } else {
        opened = openThroughSeam(path, readOnlyFolder ? O_RDONLY : O_RDWR);
    }
    if (opened.error == ENOENT && missing != Missing::ReadsEmpty) {
        if (auto link = linkToNothing(name, path)) return *link;
        if (missing == Missing::Create) {
            opened = openThroughSeam(path, O_RDWR | O_CREAT | O_EXCL);
            // Made by another just now: open that one.
            if (opened.error == EEXIST) opened = openThroughSeam(path, O_RDWR);
        }
    }
    if (opened.error == ENOENT && missing == Missing::ReadsEmpty) {
        // An empty file of no folder stands in for the missing one.
        opened.fd = ::memfd_create(name.c_str(), MFD_CLOEXEC);
        if (opened.fd < 0) return osFailure("Cannot open", name, errno);
        opened.error = 0;
        writeRefused = readOnlyFolder ? kCatalogueReadOnly : ENOENT;
    }
    // As the run time does, a file that may not be written is still opened
    // for reading: the records can be shown, and each put says why it fails.
    if (writeForbidden(opened.error)) {
        writeRefused = opened.error;
        opened = openThroughSeam(path, O_RDONLY);
        if (opened.error == ENOENT) opened.error = writeRefused;
    }
    if (opened.error != 0) return osFailure("Cannot open", name, opened.error);
    auto s = std::make_unique<Slot>();
    s->mode = Mode::Random;
    s->fd = opened.fd;
    s->name = name;
    s->recordLength = recordLength;
    (void)::fstat(opened.fd, &s->opened);
    if (writeRefused) s->refusal = writeFailure(name, writeRefused);
    slots_[number] = std::move(s);
    reopen_[number].reset();
    return FileStatus::success();
}

FileStatus FileTable::putRefusal(int number) const {
    const Slot* s = slot(number);
    return s ? s->refusal : FileStatus::success();
}

void FileTable::makeReadOnly(std::string why) {
    if (!readOnly_) readOnly_ = std::make_unique<disk::ReadOnlyFolder>(folder_, std::move(why));
}

bool FileTable::readOnly() const { return disk::folderRefusedBecause(folder_).has_value(); }

FileStatus FileTable::readOnlyRefusal(const std::string& what) const {
    const auto why = disk::folderRefusedBecause(folder_);
    return why ? readOnlyFailure(*why, what) : FileStatus::success();
}

FileStatus FileTable::writeFailure(const std::string& name, int error, const std::string& what) const {
    const auto why = error == kCatalogueReadOnly ? disk::writeRefusedBecause(pathOf(name)) : std::nullopt;
    if (!why) return osFailure("Cannot write", name, error);
    return readOnlyFailure(*why, what.empty() ? quotedName(name) + " was not written" : what);
}

FileStatus FileTable::get(int number, std::int64_t record, std::string& buf) {
    Slot* s = nullptr;
    if (FileStatus open = openedForUse(number, s, HeldFiles::When::BeforeARead); !open) return open;
    if (s->mode != Mode::Random) return ownFailure("Cannot read", s->name, "Bad file mode", EBADF);
    const std::int64_t length = s->recordLength;
    if (record < 1 || record > INT64_MAX / length)
        return ownFailure("Cannot read", s->name, "Bad record number", EINVAL);
    if (int error = seamReadError(pathOf(s->name)); error != 0) return osFailure("Cannot read", s->name, error);
    std::string data(static_cast<std::size_t>(length), ' ');
    ssize_t got = readAt(s->fd, data.data(), data.size(), (record - 1) * length);
    if (got < 0) return osFailure("Cannot read", s->name, errno);
    // Past the end the bytes stay blank: the record was never written, or
    // another program shortened the file meanwhile.
    s->lastGetShort = got < length;
    buf = std::move(data);
    return FileStatus::success();
}

FileStatus FileTable::getRecords(int number, std::int64_t first, std::int64_t count, std::string& buf) {
    Slot* s = nullptr;
    if (FileStatus open = openedForUse(number, s, HeldFiles::When::BeforeARead); !open) return open;
    if (s->mode != Mode::Random) return ownFailure("Cannot read", s->name, "Bad file mode", EBADF);
    const std::int64_t length = s->recordLength;
    if (first < 1 || count < 0 || first > INT64_MAX / length || count > (INT64_MAX / length) - first)
        return ownFailure("Cannot read", s->name, "Bad record number", EINVAL);
    if (int error = seamReadError(pathOf(s->name)); error != 0) return osFailure("Cannot read", s->name, error);
    // Read straight into the caller's buffer: a walk that reads block after
    // block reuses one allocation.
    buf.resize(static_cast<std::size_t>(count * length));
    const ssize_t got = readAt(s->fd, buf.data(), buf.size(), (first - 1) * length);
    if (got < 0) {
        const int error = errno;
        buf.clear();
        return osFailure("Cannot read", s->name, error);
    }
    buf.resize(static_cast<std::size_t>(got));
    return FileStatus::success();
}

FileStatus FileTable::put(int number, std::int64_t record, const std::string& buf) {
    Slot* s = nullptr;
    if (FileStatus open = openedForUse(number, s, HeldFiles::When::BeforeTheWrite); !open) return open;
    if (s->mode != Mode::Random) return ownFailure("Cannot write", s->name, "Bad file mode", EBADF);
    const std::int64_t length = s->recordLength;
    if (record < 1 || record > INT64_MAX / length)
        return ownFailure("Cannot write", s->name, "Bad record number", EINVAL);
    const std::string path = pathOf(s->name);
    // Asked at every put: the file may have been opened before the
    // catalogue was found to be read-only.
    if (disk::writeRefusedBecause(path)) return writeFailure(s->name, kCatalogueReadOnly);
    if (!s->refusal) return s->refusal;
    // Only into the file held under the name, while the name leads to it
    // and nothing but the program wrote it: a file renamed over it since
    // would never see this record, one that came while it was closed was
    // never judged, and one rewritten in place holds films this record
    // would overwrite.
    if (FileStatus leads = held_.nameLeads(s->name, path, openUnder(s->name)); !leads) return leads;

    std::string data = buf.substr(0, static_cast<std::size_t>(length));
    data.resize(static_cast<std::size_t>(length), ' ');
    const std::int64_t offset = (record - 1) * length;
    // The held file is looked at as the write is about to go in, and the
    // write builds on the length that look vouched for: a length read after
    // it could be a restore's first cut, and the blanks from there on would
    // go over the films it brings back, or an outside append that this
    // record would take for free room.
    if (FileStatus still = held_.unchanged(s->name, path); !still) return still;
    const std::int64_t oldSize = held_.holds(s->name) ? held_.keptLength(s->name) : sizeOf(s->fd);
    if (oldSize < 0) return lookFailure(s->name, errno);

    auto throughTheSeam = [&](disk::Call call, const disk::RunCall& run) { return disk::throughSeam(call, path, run); };
    int error = 0;
    const bool atTheEnd = offset >= oldSize;
    AppendedRecord appended;
    if (!atTheEnd) {
        error = throughTheSeam(disk::Call::Write, [&] { return writeAll(s->fd, data, offset); });
        // A short last record grown only partly would leave a torn record at
        // the end. The write's own error is the one worth telling.
        if (error != 0 && offset + length > oldSize)
            (void)throughTheSeam(disk::Call::Truncate, [&] { return ::ftruncate(s->fd, oldSize) == 0 ? 0 : errno; });
    } else {
        // A new film, after the blank slots ahead of it.
        appended = appendAtTheEnd(s->fd, path, oldSize, offset, data, held_.holds(s->name));
        if (appended.blanksElsewhere) return held_.turnedChanged(s->name);
        error = appended.error;
    }
    if (error != 0)
        return failedWrite(s->name, error, oldSize, atTheEnd ? &appended.ours : nullptr, appended.ownBytesLeft);
    // What the write left is the program's own, read at once: an outside
    // write after this look, during the flush, is another's.
    const FileStatus left =
        held_.noteOwnWrite(s->name, path, std::max(oldSize, offset + length),
                           atTheEnd ? HeldFiles::When::AsItWentInAtTheEnd : HeldFiles::When::AsItWentInPlace);
    // From here on the record is in the file the program holds: whatever a
    // look finds says so.
    auto wentIn = [](FileStatus found) {
        found.inFile = true;
        return found;
    };
    // A file cut or grown from outside while this record went in: its time
    // of change tells nothing now, but its length does.
    if (!left) return wentIn(left);
    // Saved means on the disk: a power cut after the person is told so must
    // not lose the record.
    const int unsynced = throughTheSeam(disk::Call::Sync, [&] { return disk::syncData(s->fd); });
    if (FileStatus flushed = held_.noteFlushed(s->name, path); !flushed) return wentIn(flushed);
    // Saved means at the name, too: a file renamed over it while this record
    // went in holds none of it.
    if (FileStatus leads = held_.nameLeads(s->name, path, openUnder(s->name), HeldFiles::When::AsItWasFlushed); !leads)
        return wentIn(leads);
    // Should the disk not confirm it, the record is in the file all the
    // same, whole, and every reader sees it: say so.
    if (unsynced != 0) {
        FileStatus unconfirmed = FileStatus::failure("The record is in " + quotedName(s->name) +
                                                         ", but the disk did not confirm that it is kept: " +
                                                         errorText(unsynced),
                                                     unsynced);
        unconfirmed.written = true;
        return wentIn(unconfirmed);
    }
    return FileStatus::success();
}

// Whatever a failed write reached in place, whole or not, is the program's
// own doing. A failed append took back what it could of its own bytes, so
// the file must end where the look said, or where the bytes that could not
// go end; if not, or if those bytes landed elsewhere, another program
// changed it meanwhile, and taking that for the program's own would let
// the next film go over it. Own bytes that stay are said, and the run turns
// read-only: the next film would go in behind them.
FileStatus FileTable::failedWrite(const std::string& name, int error, std::int64_t lookedLength,
                                  const disk::Appended* appended, bool ownBytesLeft) {
    const std::string path = pathOf(name);
    FileStatus failed = osFailure("Cannot write", name, error);
    // Only the catalogue's own bytes are told apart from another's.
    if (!held_.holds(name)) return failed;
    // Bytes of its own that began elsewhere than at the end the look saw,
    // or with something between two of them, show another's change.
    const bool landedElsewhere =
        appended && appended->began >= 0 && (appended->began != lookedLength || !appended->unbroken);
    FileStatus left;
    if (!appended) {
        left = held_.noteOwnWrite(name, path, -1, HeldFiles::When::BeforeTheWrite);
    } else if (landedElsewhere) {
        left = held_.turnedChanged(name);
    } else {
        left = held_.noteOwnWrite(name, path, ownBytesLeft ? appended->ended : lookedLength,
                                  HeldFiles::When::BeforeTheWrite);
    }
    if (ownBytesLeft) {
        failed.message += "\r\nWhat this write put in could not all be taken back: blank record slots or part of the "
                          "record may remain at the end of the catalogue file " +
                          quotedName(name) + ".";
        if (left) {
            makeReadOnly("what a failed write left at the end of its file could not be taken back");
            failed.message += "\r\nUntil the program is started again the catalogue is open read-only.";
        }
    }
    if (!left) failed.message += "\r\n" + left.message;
    return failed;
}

bool FileTable::eof(int number) const {
    Slot* s = slot(number);
    if (!s) return true;
    switch (s->mode) {
    case Mode::Input: return s->inputPos >= sizeOf(s->fd);
    case Mode::Random: return s->lastGetShort;
    }
    return true;
}

std::int64_t FileTable::lof(int number) {
    // A file opened again but found changed is open all the same, read-only.
    Slot* s = nullptr;
    // What a judgement found is told at the next read or write instead.
    if (FileStatus opened = openedForUse(number, s, HeldFiles::When::BeforeARead); !opened && s)
        untold_[number] = std::move(opened);
    return s ? std::max<std::int64_t>(sizeOf(s->fd), 0) : 0;
}

void FileTable::openAgainAtNextUse(int number, const std::string& name, int recordLength, Missing missing) {
    if (number >= 1 && number <= kMaxNumber && !isOpen(number)) reopen_[number] = Reopen{name, recordLength, missing};
}

FileStatus FileTable::openedForUse(int number, Slot*& open, HeldFiles::When use) {
    open = slot(number);
    if (open) return untold_[number] ? *std::exchange(untold_[number], std::nullopt) : FileStatus::success();
    if (number < 1 || number > kMaxNumber || !reopen_[number]) return notOpen(number);
    const Reopen again = *reopen_[number];
    if (FileStatus opened = openRandom(number, again.name, again.recordLength, again.missing); !opened) return opened;
    open = slot(number);
    // Judged before anything of it is read or written.
    return heldFileStands(again.name, use);
}

std::int64_t FileTable::fileLen(const std::string& name) const {
    struct stat st {};
    if (::stat(pathOf(name).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

bool FileTable::exists(const std::string& name) const { return fileLen(name) >= 0; }

void FileTable::close(int number) {
    if (number < 1 || number > kMaxNumber) return;
    slots_[number].reset();
    reopen_[number].reset();
    untold_[number].reset();
}

void FileTable::closeAll() {
    for (int number = 1; number <= kMaxNumber; ++number) close(number);
}

FileStatus FileTable::fileDateTime(const std::string& name, std::time_t& when, std::int64_t& length) const {
    if (int error = seamReadError(pathOf(name)); error != 0) return osFailure("Cannot read", name, error);
    struct stat st {};
    if (::stat(pathOf(name).c_str(), &st) != 0) return osFailure("Cannot open", name, errno);
    if (S_ISDIR(st.st_mode)) return osFailure("Cannot open", name, EISDIR);
    when = st.st_mtime;
    length = st.st_size;
    return FileStatus::success();
}

FileStatus FileTable::replaceLine(const std::string& name, const std::string& text, const std::string& what) {
    disk::Replacement file(pathOf(name));
    if (file.error()) return writeFailure(name, file.error(), what);
    if (int error = file.write(text + "\r\n", 0); error != 0) return osFailure("Cannot write", name, error);
    if (int error = file.commit(); error != 0) return osFailure("Cannot write", name, error);
    return FileStatus::success();
}

FileStatus FileTable::lockExclusive(const std::string& name) {
    if (locks_.contains(name)) return FileStatus::success();
    // The folder itself ("."), there before any file of it, or a file in it.
    disk::FileLock lock(pathOf(name));
    if (!lock.held()) return osFailure("Cannot lock", name, lock.error());
    locks_.emplace(name, std::move(lock));
    return FileStatus::success();
}

FileStatus FileTable::holdOpenFile(int number) {
    const Slot* s = slot(number);
    if (!s) return notOpen(number);
    return held_.hold(s->name, pathOf(s->name), s->fd, s->opened);
}

std::vector<struct stat> FileTable::openUnder(const std::string& name) const {
    std::vector<struct stat> open;
    for (int number = 1; number <= kMaxNumber; ++number)
        if (const Slot* s = slot(number); s && s->name == name) open.push_back(s->opened);
    return open;
}

FileStatus FileTable::heldFileStands(const std::string& name, HeldFiles::When when) {
    if (FileStatus leads = held_.nameLeads(name, pathOf(name), openUnder(name), when); !leads) return leads;
    return held_.unchanged(name, pathOf(name), when);
}

} // namespace platform
