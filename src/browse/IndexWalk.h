#pragma once
// Reading an index file the way every list, view and search does.
//
// An index ("Titlekem.Dat", "DVDkem.Dat", "Laserkem.Dat", "VHSkem.Dat") is
// open as file number 2 while a list, view or search walks it, one 49-byte
// line per film: the title as stored (40), the record number (7), CR LF.
// IndexPos is the 1-based line in hand; 0 means no index is open. Its count
// file ("Titlekem", ...) holds the number of lines; "0" means not sorted.
//
// Use:
//
//     const IndexFileSpec& spec = *IndexFileFor("DVD");
//     if (!ReadCount(f, spec)) { ...not sorted... }
//     OpenIndex(f, spec);                      // file 2, unless already open
//     IndexWalk walk(f);                       // for this one procedure run
//     for (; f.s.IndexPos <= walk.lines(); ++f.s.IndexPos) {
//         if (!walk.readLinePassingBlank()) break;  // past the end
//         if (!walk.recordUsable()) continue;       // damaged line: passed over
//         if (GenreMatchPos(walk.genre(), f.s.GenreFilter) == 0) continue;
//         walk.loadRecord();                        // RecBuf := that record
//         ...
//     }
//
// An IndexWalk reads lines in blocks; it keeps the records of a small
// record file as it reads them, and reads those of a larger one each on
// its own, and once it has tested the genre of more than a small part of
// such a file, the genres of the whole file in one pass (FieldColumn).
// What it holds is bounded whatever the size of the files. Make one per
// procedure run and let it go before anything can write the files again
// (it never writes). Lines are only whole lines: a partial last line is
// never read. A line whose record number is 0, not a
// number, or past the end of the record file is not usable, and every
// reader passes it over, so a damaged index never reads outside the file.
//
// Before a list or view goes on with the index it opened (Next, Back, a next
// page), IndexHeld tells whether file 2 still holds it: a search, report,
// another view or a sort run may have closed or replaced it meanwhile.

#include "app/MainForm.h"
#include "browse/FieldColumn.h"
#include "records/Settings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace browse {

inline constexpr int kIndexFile = 2;
inline constexpr int kIndexLine = records::kIndexLineLength;
inline constexpr int kCountFile = 3;
inline constexpr std::size_t kIndexTitleWidth = 40;

// One index with its count file and the view word that names it.
struct IndexFileSpec {
    std::string_view view;
    std::string_view indexFile;
    std::string_view countFile;
    std::string app::MainState::*count;
};

// "Title", "DVD", "Laser", "VHS"; "Genre" walks the titles index. nullptr
// for any other word.
const IndexFileSpec* IndexFileFor(std::string_view viewWord);

// Reads the count file through file 3 into its count variable (a missing or
// unreadable one, or one that disagrees with the lines of its index, reads
// "0"); true when it does not say "0".
bool ReadCount(app::MainForm& f, const IndexFileSpec& spec);

// Opens the index as file 2 for 49-byte lines unless file 2 is open already
// (an absent index is created empty). Throws app::FileError.
void OpenIndex(app::MainForm& f, const IndexFileSpec& spec);

// Whether file 2 is open on this index and IndexPos is on one of its lines.
bool IndexHeld(const app::MainForm& f, const IndexFileSpec& spec);

// A title of 40 blanks: a film stored without a title.
bool TitleBlank(std::string_view indexLine);
// The record number from character 41 on, as Val reads it; 0 for none.
std::int64_t RecordNumberOf(std::string_view indexLine);
// Where the genre filter stands in a genre code, blanks trimmed and
// upper-cased (1-based); 0 when it does not, and always 0 for a film
// without a genre, so the empty filter passes every film that has one.
std::size_t GenreMatchPos(std::string_view genreField, std::string_view filter);

class IndexWalk {
public:
    // On the index open as file 2 and the record file.
    explicit IndexWalk(app::MainForm& f);

    // Whole lines of the index.
    std::int64_t lines() const { return lines_; }
    // Record slots of the record file (a partial last one counts).
    std::int64_t records() const { return records_; }

    // Line `line` (1..lines()) into IndexRec, its number into IndexRecNo.
    // Throws app::FileError.
    void readLine(std::int64_t line);
    // The common step: line IndexPos; a line with a blank title is passed
    // over once (IndexPos + 1) and the line after it taken whatever its
    // title. False when that runs past the last line (nothing read then).
    bool readLinePassingBlank();

    // Whether IndexRecNo names a record inside the record file.
    bool recordUsable() const;
    // The Genre field of record IndexRecNo as stored. Throws app::FileError.
    std::string genre();
    // RecBuf := record IndexRecNo. Throws app::FileError.
    void loadRecord();

    // A record file of at most this many records is kept as it is read.
    static constexpr std::int64_t kKeptRecords =
        (std::int64_t{16} << 20) / static_cast<std::int64_t>(records::kRecordLength);

    // The bytes of lines, records and genres the walk holds now.
    std::size_t bytesHeld() const;

private:
    // Record IndexRecNo, blank-padded. Throws app::FileError.
    std::string_view recordBytes();

    app::MainForm& f_;
    std::int64_t lines_ = 0;
    std::int64_t records_ = 0;
    std::int64_t lineBlockFirst_ = 0; // first line held in lineBlock_, 0 for none
    std::string lineBlock_;
    std::vector<std::string> recordBlocks_; // a small file's, by block number, empty until read
    std::string record_;                    // a larger file's last record read
    std::int64_t genreReads_ = 0; // genres read one record at a time
    bool columnTried_ = false;
    FieldColumn genres_;
};

} // namespace browse
