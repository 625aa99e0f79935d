#include "browse/IndexWalk.h"

#include "browse/FieldMatch.h"

#include "platform/text/VbText.h"
#include "records/Codes.h"
#include "records/Settings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace browse {

using app::FileError;
using app::MainForm;
using app::MainState;
using records::kRecordLength;

namespace {

const std::array<IndexFileSpec, 4> kIndexFiles{{
    {"Title", records::kTitleIndexFile, records::kTitleCountFile, &MainState::TitleCount},
    {records::kDvd.word, records::kDvd.indexFile, records::kDvd.countFile, &MainState::DVDCount},
    {records::kLaser.word, records::kLaser.indexFile, records::kLaser.countFile, &MainState::LaserCount},
    {records::kVhs.word, records::kVhs.indexFile, records::kVhs.countFile, &MainState::VHSCount},
}};

// A walk reads the index in title order, which jumps about the record
// file. Lines are read a block at a time. A small record file (at most
// IndexWalk::kKeptRecords, 16 MB) is kept as the walk reads it, 64 records a block, so
// each block is read once. A larger one is read a record at a time, and the
// genres of the whole file in one sequential pass once a walk has tested
// more than one record in kColumnShare (at least kColumnAfter): one random
// read costs about what the pass costs for twelve records, so a walk that
// stops early never pays for the pass and one that goes on pays little
// more than the pass.
constexpr std::int64_t kLinesPerBlock = 1024;
constexpr std::int64_t kRecordsPerBlock = 64;
constexpr std::int64_t kColumnAfter = 1024;
constexpr std::int64_t kColumnShare = 64;

const records::FieldSpec& genreField() {
    static const records::FieldSpec& spec = *records::findField("Genre");
    return spec;
}

[[noreturn]] void readFailed(const std::string& what, const platform::FileStatus& st) {
    throw FileError(what + (platform::heldFileGone(st) ? " is not shown" : " could not be read") + ".\r\n" + st.message);
}

} // namespace

const IndexFileSpec* IndexFileFor(std::string_view viewWord) {
    if (viewWord == "Genre") return &kIndexFiles[0];
    for (const auto& spec : kIndexFiles)
        if (spec.view == viewWord) return &spec;
    return nullptr;
}

bool ReadCount(MainForm& f, const IndexFileSpec& spec) {
    f.s.*spec.count = records::ReadIndexCount(f.files, kCountFile, std::string(spec.countFile), std::string(spec.indexFile));
    return f.s.*spec.count != "0";
}

void OpenIndex(MainForm& f, const IndexFileSpec& spec) {
    if (f.files.isOpen(kIndexFile)) return;
    // Reading creates nothing: a missing index (or a link to one) reads empty.
    if (auto st = f.files.openRandom(kIndexFile, std::string(spec.indexFile), kIndexLine,
                                     platform::FileTable::Missing::ReadsEmpty);
        !st)
        throw FileError("The index file \"" + std::string(spec.indexFile) + "\" could not be opened.\r\n" +
                        st.message);
}

bool IndexHeld(const MainForm& f, const IndexFileSpec& spec) {
    return f.s.IndexPos >= 1 && f.files.isOpen(kIndexFile) && f.files.nameOf(kIndexFile) == spec.indexFile;
}

bool TitleBlank(std::string_view indexLine) {
    return indexLine.substr(0, kIndexTitleWidth).find_first_not_of(' ') == std::string_view::npos;
}

std::int64_t RecordNumberOf(std::string_view indexLine) {
    if (indexLine.size() <= kIndexTitleWidth) return 0;
    // Val of a long digit run can exceed any record number; such a line names
    // no record, like a line without a number.
    const double value = platform::Val(indexLine.substr(kIndexTitleWidth));
    if (!std::isfinite(value) || std::fabs(value) > 9.0e15) return 0;
    return platform::RoundHalfEven(value);
}

std::size_t GenreMatchPos(std::string_view genreField, std::string_view filter) {
    // The genre filter is tested as the searches test a field.
    return static_cast<std::size_t>(FieldPosition(genreField, filter));
}

IndexWalk::IndexWalk(MainForm& f) : f_(f), genres_(genreField().offset, genreField().width) {
    lines_ = f.files.lof(kIndexFile) / kIndexLine;
    const std::int64_t recordBytes = f.files.lof(f.s.FileNumber);
    records_ = (recordBytes + static_cast<std::int64_t>(kRecordLength) - 1) / static_cast<std::int64_t>(kRecordLength);
}

void IndexWalk::readLine(std::int64_t line) {
    if (line < 1 || line > lines_) {
        // Not a line of the index: nothing to read, no record named.
        f_.s.IndexRec.assign(kIndexLine, ' ');
        f_.s.IndexRecNo = 0;
        return;
    }
    if (lineBlockFirst_ == 0 || line < lineBlockFirst_ ||
        line >= lineBlockFirst_ + static_cast<std::int64_t>(lineBlock_.size()) / kIndexLine) {
        const std::int64_t first = ((line - 1) / kLinesPerBlock) * kLinesPerBlock + 1;
        if (auto st = f_.files.getRecords(kIndexFile, first, kLinesPerBlock, lineBlock_); !st)
            readFailed("The index file \"" + f_.files.nameOf(kIndexFile) + "\"", st);
        lineBlockFirst_ = first;
        if (line >= first + static_cast<std::int64_t>(lineBlock_.size()) / kIndexLine) {
            // The file was cut short under the walk.
            lines_ = first - 1 + static_cast<std::int64_t>(lineBlock_.size()) / kIndexLine;
            f_.s.IndexRec.assign(kIndexLine, ' ');
            f_.s.IndexRecNo = 0;
            return;
        }
    }
    f_.s.IndexRec.assign(lineBlock_, static_cast<std::size_t>((line - lineBlockFirst_) * kIndexLine), kIndexLine);
    f_.s.IndexRecNo = RecordNumberOf(f_.s.IndexRec);
}

bool IndexWalk::readLinePassingBlank() {
    auto& s = f_.s;
    if (s.IndexPos < 1 || s.IndexPos > lines_) return false;
    readLine(s.IndexPos);
    if (!TitleBlank(s.IndexRec)) return true;
    ++s.IndexPos;
    if (s.IndexPos > lines_) return false;
    readLine(s.IndexPos);
    return true;
}

bool IndexWalk::recordUsable() const { return f_.s.IndexRecNo >= 1 && f_.s.IndexRecNo <= records_; }

std::string_view IndexWalk::recordBytes() {
    const std::int64_t number = f_.s.IndexRecNo;
    if (number < 1 || number > records_) throw FileError("Record " + std::to_string(number) + " is not in the catalogue.");
    const bool kept = records_ <= kKeptRecords;
    if (kept && recordBlocks_.empty()) recordBlocks_.resize(static_cast<std::size_t>((records_ - 1) / kRecordsPerBlock) + 1);
    const std::int64_t first = kept ? (number - 1) / kRecordsPerBlock * kRecordsPerBlock + 1 : number;
    std::string& bytes = kept ? recordBlocks_[static_cast<std::size_t>((number - 1) / kRecordsPerBlock)] : record_;
    if (!kept || bytes.empty()) {
        if (auto st = f_.files.getRecords(f_.s.FileNumber, first, kept ? kRecordsPerBlock : 1, bytes); !st)
            readFailed("Record " + std::to_string(number) + " of " + records::kRecordFile, st);
        // A record the file no longer holds whole reads padded with blanks.
        bytes.resize(static_cast<std::size_t>(kept ? kRecordsPerBlock : 1) * kRecordLength, ' ');
    }
    return std::string_view(bytes).substr(static_cast<std::size_t>(number - first) * kRecordLength, kRecordLength);
}

std::string IndexWalk::genre() {
    const auto& g = genreField();
    if (records_ > kKeptRecords && !columnTried_ && genreReads_ >= std::max(kColumnAfter, records_ / kColumnShare)) {
        columnTried_ = true;
        // A pass that cannot read leaves the walk reading record by record,
        // so a failure is met where the walk meets it.
        genres_.build(f_.files, f_.s.FileNumber, kRecordLength, records_);
    }
    const std::int64_t number = f_.s.IndexRecNo;
    if (genres_.built() && number >= 1 && number <= records_) return std::string(genres_.of(number));
    ++genreReads_;
    return std::string(recordBytes().substr(g.offset, g.width));
}

void IndexWalk::loadRecord() { f_.s.RecBuf = records::CatalogRecord(std::string(recordBytes())); }

std::size_t IndexWalk::bytesHeld() const {
    std::size_t held = lineBlock_.capacity() + record_.capacity() + genres_.bytesHeld() +
                       recordBlocks_.capacity() * sizeof(std::string);
    for (const auto& block : recordBlocks_) held += block.capacity();
    return held;
}

} // namespace browse
