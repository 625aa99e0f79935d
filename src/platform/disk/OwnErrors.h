#pragma once
// The program's own failure codes. They travel where the system's errno
// values do (a FileStatus's osError, a disk call's result), so they run on
// from a base far above any errno the system uses, one after another, and
// each has its words beside it in the table below (errorText reads them).

#include <cstddef>
#include <iterator>

namespace platform::disk {

enum OwnError : int {
    // The path names a pipe, a device or a socket, which the program never
    // reads, writes or locks as one of its files.
    kNotRegularFile = 100001,
    // A write refused because the folder is a read-only catalogue's
    // (ReadOnlyFolder.h).
    kCatalogueReadOnly,
    // A copy did not go on because it could not tell whether a running
    // program holds its target (the lock could not be tried).
    kHoldUntold,
    // By the time a lock was taken, the name it was taken through led to
    // another file than the one locked: it was replaced meanwhile.
    kReplacedMeanwhile,
    // A file came to stand where nothing stood when a copy began, while the
    // copy was being written; the copy replaced nothing.
    kAppearedMeanwhile,
    // The file the program holds was written from outside (in place, its
    // name and identity kept) since the program last read or wrote it.
    kChangedOutside,
    // The file the program holds could not be kept open for the run (its
    // descriptor not duplicated) or looked at as it was taken up, so what
    // the program's own writes leave on it could not be told from another's.
    kNotKeptOpen,
    // Nothing stands any more under the name of the file the program holds:
    // it was moved out of its folder or deleted since the program opened it.
    kGoneFromFolder,
    // One past the last code, itself none.
    kEndOfOwnErrors
};

inline constexpr OwnError kFirstOwnError = kNotRegularFile;

struct OwnErrorWords {
    OwnError code;
    const char* words;
};

// Every code, in the enum's order, with its words.
inline constexpr OwnErrorWords kOwnErrorWords[] = {
    {kNotRegularFile, "Not a regular file"},
    // As ReadOnlyFolder's readOnlyWords starts a sentence without a reason.
    {kCatalogueReadOnly, "The catalogue is open read-only"},
    {kHoldUntold, "Cannot tell whether another copy of the program has it open"},
    {kReplacedMeanwhile, "It was replaced while it was being locked"},
    {kAppearedMeanwhile, "A file appeared there while it was copied, and nothing was replaced"},
    {kChangedOutside, "It was changed from outside since the program last read or wrote it"},
    {kNotKeptOpen, "It could not be kept open for the whole run"},
    {kGoneFromFolder, "It is no longer in its folder"},
};

namespace detail {
constexpr bool everyOwnErrorInOrder() {
    if (std::size(kOwnErrorWords) != static_cast<std::size_t>(kEndOfOwnErrors - kFirstOwnError)) return false;
    for (std::size_t i = 0; i < std::size(kOwnErrorWords); ++i)
        if (kOwnErrorWords[i].code != kFirstOwnError + static_cast<int>(i)) return false;
    return true;
}
} // namespace detail
static_assert(detail::everyOwnErrorInOrder(), "kOwnErrorWords holds every own code, in the enum's order");

} // namespace platform::disk
